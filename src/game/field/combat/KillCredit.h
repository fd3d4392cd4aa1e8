#pragma once

#include <functional>

namespace game {

class Combatant;

/// The hooks through which a shared map decides whose kill a death is, and who brings the monster back.
struct KillCredit {
    static inline std::function<bool(const Combatant&)> Filter;
    static inline std::function<bool()> NetworkDrivesRespawn;

    static bool Allowed(const Combatant& fallen) { return !Filter || Filter(fallen); }
    static bool RespawnFromNetwork() { return NetworkDrivesRespawn && NetworkDrivesRespawn(); }
};

}  // namespace game
