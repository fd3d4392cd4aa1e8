#pragma once

#include "game/Prelude.h"
#include "game/field/combat/IKillCredit.h"

namespace game {

/// Whose kill a death is, and who brings the monster back: the player's and this device's, unless a shared map says.
struct KillCredit {
    static bool Allowed(const Combatant& fallen) {
        IKillCredit* credit = Find();
        return !credit || credit->Credited(fallen);
    }
    static bool RespawnFromNetwork() {
        IKillCredit* credit = Find();
        return credit && credit->DrivesRespawn();
    }

private:
    static IKillCredit* Find() { return World::Current().Find<IKillCredit>(Search::All); }
};

}  // namespace game
