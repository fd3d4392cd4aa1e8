#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;
class TamerRaiseHand;

/// The staging of one capture, which decides nothing: `Charge`, then `Pulse` in each frame until the outcome is known,
/// then `Success` or `Fail`. The monster has to be there when a routine starts, and may go after that.
namespace CaptureShow {

/// The hand rises, the runes open and a beam lifts `visual`, the monster's model, from its local position at rest.
Routine Charge(Ref<TamerRaiseHand> hand, Ref<Combatant> wild, Ref<Entity> visual, Vec3 restPosition);
void Pulse(Entity* visual, const Vec3& restScale, const Vec3& restPosition, float time);
/// `name` is the species', and may be empty.
Routine Success(Ref<TamerRaiseHand> hand, Ref<Combatant> wild, std::string name);
Routine Fail(Ref<TamerRaiseHand> hand, Ref<Combatant> wild);
/// Gives back the picture, the speed and the camera. It may be called twice.
void EndCamera();

}  // namespace CaptureShow
}  // namespace game
