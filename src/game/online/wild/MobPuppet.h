#pragma once

#include "game/field/combat/Combatant.h"
#include "game/online/wild/MobState.h"

namespace game {

/// A wild monster while another device runs it. It glides after the states that come, and no local hit kills it.
class MobPuppet {
public:
    MobPuppet(Combatant& monster, MobId id);

    /// Once a frame.
    void Tick();
    /// Gives the monster its own will back.
    void Release() const;

    void Receive(const MobState& state);
    /// Only for a player who is credited is it a real death, which pays.
    void ReceiveDeath(bool credited);

    void OnLocalHit(int damage);
    void OnLocalDeath();

private:
    void ReportCapture(bool capturing);
    void ShowDead();
    void Collapse();
    void Respawn() const;
    void Glide() const;

    Ref<Combatant> monster;
    MobId id;
    /// Until the first comes, it stays where it is.
    std::optional<MobState> last;
    bool netAlive;
    /// It died here by the owner's word, and its spawner clears the corpse away.
    bool networkKill = false;
    bool sentCapturing = false;
    /// On the real clock.
    double ownHpUntil = 0;
    std::optional<double> hideAt;
};

}  // namespace game
