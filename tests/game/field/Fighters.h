#pragma once

#include "game/field/combat/Combatant.h"

namespace game {

/// A bare fighter of this side, on the x axis: no body, no AI, only the health and the faction.
inline Combatant& Fighter(Faction faction, float x = 0.f) {
    Combatant& fighter = Entity::Create("Fighter").Add<Combatant>();
    fighter.faction = faction;
    fighter.Owner().SetPosition({x, 0.f, 0.f});
    return fighter;
}

}  // namespace game
