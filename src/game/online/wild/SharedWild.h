#pragma once

#include <deque>

#include "game/field/combat/IKillCredit.h"
#include "game/online/wild/SharedMob.h"

namespace game {

class NetTamer;

/// Makes a map's wild monsters the same for everyone in its room. The room's owner runs them, and the others show
/// puppets and report what they do to them. Outside a room it changes nothing.
class SharedWild final : public Component, public IKillCredit {
public:
    static void Ensure();
    static SharedWild* Instance() { return instance; }
    /// Nothing for a fighter that is not a shared monster.
    static std::optional<MobId> TryId(const Combatant& fighter);

    void OnCreate() override;
    void OnFrame() override;

    bool Credited(const Combatant& fallen) override;
    bool DrivesRespawn() override;

    /// These three are taken only from the room's owner.
    void OnStates(const NetTamer& from, const std::vector<MobState>& states, std::uint16_t seq);
    void OnDied(const NetTamer& from, MobId id, const std::vector<ClientId>& credited);
    void OnBitten(const NetTamer& from, MobId id, float power, bool onPartner);

    /// These three are taken only by it.
    void OnRemoteHit(const NetTamer& from, MobId id, int damage);
    void OnRemoteFreeze(const NetTamer& from, MobId id, bool on);
    void OnRemoteCaptured(const NetTamer& from, MobId id);

private:
    /// Brings the table and this device's role up to date. False while no map is shared.
    bool Refresh();
    void Build();
    void Clear();
    void SetAuthority(bool authority);
    void RunLocally(SharedMob& mob);
    void OwnerTick();
    void SendStates(bool all);

    /// Null for an unknown id, and unless this device runs the monster, or follows that sender.
    SharedMob* Own(MobId id);
    MobPuppet* PuppetOf(const NetTamer& sender, MobId id);
    SharedMob* Find(const Combatant& fighter);

    void OnAnyDamaged(const Combatant& victim, const Combatant* source, int damage, bool critical);
    void OnMobDied(const Combatant& fallen);

    static inline Ref<SharedWild> instance;

    /// An id is an index.
    std::deque<SharedMob> mobs;
    std::optional<int> builtScene;
    bool wasAuthority = true;

    std::uint16_t sendSeq = 0, lastSeq = 0;
    ClientId lastSeqFrom = net::Nobody;
    int lastPlayers = 0;
    /// On the real clock.
    double nextSend = 0, nextFull = 0;
    Subscription damaged, clientLeft;
};

}  // namespace game
