#include "game/field/wild/Capturable.h"

#include "game/field/wild/WildMonsterAI.h"

namespace game {

void Capturable::SetCapturing(bool on) {
    if (std::exchange(beingCaptured, on) == on) return;
    Owner().Get<WildMonsterAI>()->SetEnabled(!on);
    Owner().Get<engine::NavAgent>()->stopped = on;
}

}  // namespace game
