#pragma once

#include "game/boss/arena/BossArenaConfig.h"
#include "game/boss/net/IBossNet.h"
#include "game/field/combat/IBossFight.h"

namespace game {

class ArenaGates;
class BossArenaDressing;
class BossHud;
class PartnerBossControl;
class PartyFieldController;
class SpermCellBoss;
class TamerCombat;

/// Runs the fight in a dungeon: builds the boss and its circle, starts when the tamer steps in, and decides victory
/// and defeat. Whatever must be decided once for a whole room is decided by the authority.
class BossArena final : public Component, public IBossFight {
public:
    using Config = BossArenaConfig;

    static const std::array<Config, 2> Configs;
    /// Null in single play.
    static inline IBossNet* Net = nullptr;

    static void Boot();

    static bool Fighting() { return instance && instance->fighting; }
    /// The attack button's first choice; false outside a fight.
    static bool TryBossAttack();
    /// No one rescued the partner in time.
    static void NotifyPartnerDown();

    /// What arrives from the room. Without an arena these do nothing.
    static void ReceiveCue(const BossCue& cue);
    static void ReceiveSnapshot(const BossSnap& snap);
    /// `standIn` is the proxy of whoever dealt it, if there is one.
    static void ReceiveHit(Combatant* standIn, int damage);
    static void ReceiveStart();
    static void ReceivePerfect();

    explicit BossArena(const Config& cfg) : cfg(cfg) {}

    void OnFrame() override;
    void OnDestroy() override;

    bool TakeAttack() override;
    bool TakeFallenPartner() override;

private:
    /// The player's camera as it was before the fight.
    struct View {
        float distance, yaw;
    };

    static void OnLoaded(const std::string& scene);
    static bool Networked() { return Net && Net->Active(); }
    static bool Auth() { return !Networked() || Net->Authority(); }
    static bool OthersHere() { return Networked() && Net->OthersHere() > 0; }
    /// The arena, once it has its boss.
    static BossArena* Ready();

    void TryBuild();
    void WatchApproach();
    void UpdateFight();
    void BeginBoss();
    void AskLeave();

    Combatant* Mine() const;
    Combatant* GetActiveCombatant() const;
    void BindPartner();
    void ReleasePartner();
    void PartnerDown();
    static void Warp(Entity& body, const Vec3& to);
    static void Revive(Combatant& partner);
    Vec3 BeforeGate(float distance, float searchRadius) const;
    void PullInside();
    void ClampInside(Entity& body) const;
    void ZoomForFight(bool on);

    Routine StartFight();
    Routine PlayCutscene();
    Routine DownRoutine();
    Routine DefeatRoutine();
    Routine VictoryRoutine();
    void ResetAfterDefeat();
    void ResetBoss();
    void SetDown(bool value);
    void EndFight();
    float FightSeconds() const;

    void ConnectBoss();
    void FollowAuthority();
    void SendSnapshot();
    void SendHit(const Combatant* attacker, int damage) const;
    void OnCue(const BossCue& cue);
    Combatant* GetTarget();
    Combatant* ChooseTarget() const;

    static inline Ref<BossArena> instance;

    const Config& cfg;
    Vec3 center{0.f};
    Ref<SpermCellBoss> boss;
    Ref<BossHud> hud;
    Ref<BossArenaDressing> dressing;
    Ref<ArenaGates> gates;
    Ref<PartyFieldController> party;
    Ref<TamerCombat> tamer;
    /// On the partner that is bound to the fight.
    Ref<PartnerBossControl> control;
    std::optional<View> savedView;
    Subscriptions subscriptions;

    bool built = false, warnedLevel = false;
    bool fighting = false, ending = false, bossDead = false;
    /// The partner waits to get back up, while the others fight on.
    bool down = false;
    double fightStart = 0, bossStartAt = 0, cooldownUntil = 0;
    /// On the real clock.
    double nextSnap = 0, nextStartAsk = 0, leaveAskedAt = -10;

    /// The last that the authority sent.
    BossSnap netSnap;
    Ref<Combatant> sticky;
    double stickyUntil = 0;
};

}  // namespace game
