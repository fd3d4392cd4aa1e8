#pragma once

#include <set>

#include "game/field/combat/Combatant.h"

/// How a boss hurts: by a fraction of the victim's own health, and only the fighters of this device. All shapes lie on
/// the ground.
namespace game::BossDamage {

using Shape = std::function<bool(const Vec3&)>;
/// Those whom a lasting shape has hit already.
using HitSet = std::set<engine::ObjectId>;

Shape Circle(const Vec3& center, float radius);
Shape Ring(const Vec3& center, float radius, float halfWidth);
/// Within `hug` of the apex there is no safe side.
Shape Cone(const Vec3& apex, const Vec3& forward, float radius, float degrees, float hug);

/// This player's tamer and partners inside a shape, also those who are rolling.
std::vector<Combatant*> Exposed(const Shape& shape);
/// The same without the invulnerable.
std::vector<Combatant*> Victims(const Shape& shape);

/// A tamer takes half, and neither of these two takes a tamer's last point.
void HurtPlayerSide(Combatant& boss, Combatant& victim, float fraction);
void DoomKill(Combatant& boss, Combatant& victim);

void ForEachVictim(Combatant& boss, const Shape& shape, float fraction, HitSet* already = nullptr);

}  // namespace game::BossDamage
