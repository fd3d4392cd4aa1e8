#pragma once

#include "game/boss/net/BossCue.h"
#include "game/boss/net/BossSnap.h"

namespace game {

class Combatant;

/// What an arena needs of the room in which a fight is shared. What arrives goes to `BossArena::Receive...`.
class IBossNet {
public:
    virtual ~IBossNet() = default;

    /// While it is false the arena plays alone.
    virtual bool Active() const = 0;
    /// This device runs the real boss. True while not active.
    virtual bool Authority() const = 0;
    virtual int OthersHere() const = 0;

    /// These two go to every other player; a snapshot may be lost.
    virtual void Cue(const BossCue& cue) = 0;
    virtual void Snapshot(const BossSnap& snap) = 0;
    /// These three go to the authority.
    virtual void Hit(int damage) = 0;
    virtual void Start() = 0;
    virtual void Perfect() = 0;

    /// Publishes whether this player's partner is down.
    virtual void Down(bool down) = 0;
    virtual bool AllDown(bool meDown) const = 0;

    /// Appends the stand-ins of the other players' partners that are up.
    virtual void Targets(std::vector<Combatant*>& into) const = 0;
    /// The player whose partner it is; `BossSnap::NoTarget` for null.
    virtual std::uint64_t IdOf(const Combatant* target) const = 0;
    /// That player's partner on this device; null for no one in the room.
    virtual Combatant* Resolve(std::uint64_t id) const = 0;
};

}  // namespace game
