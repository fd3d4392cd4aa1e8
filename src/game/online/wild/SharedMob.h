#pragma once

#include <set>

#include "game/online/wild/MobPuppet.h"

namespace game {

using engine::ClientId;

/// One wild monster of a shared map. It is a puppet, or else this device runs it and keeps its account for the room.
class SharedMob {
public:
    SharedMob(Combatant& monster, MobId id) : monster(monster), id(id) {}

    /// Once a frame on the device that runs it.
    void WatchLife();
    /// Its state, when that has changed enough since the last one taken or `always`.
    std::optional<MobState> TakeState(bool always);

    void Credit(ClientId hitter) { credit.insert(hitter); }
    /// Whether the player hit it in this life, or stands near it and has a party mate who did.
    bool Pays(ClientId client) const;

    /// Holds it still for another player's capture, or lets go if the hold is theirs.
    void Freeze(ClientId by, bool on);
    void Thaw() { Freeze(frozenBy, false); }
    void Capture(ClientId by);
    /// Tells the room, and whom it pays.
    void AnnounceDeath();

    const Ref<Combatant> monster;
    const MobId id;
    std::optional<MobPuppet> puppet;
    Subscription died;

private:
    bool Alive() const;

    std::set<ClientId> credit;
    ClientId capturedBy = net::Nobody, frozenBy = net::Nobody;
    bool wasAlive = true;
    MobState sent;
};

}  // namespace game
