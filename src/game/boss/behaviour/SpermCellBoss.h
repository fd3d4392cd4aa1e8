#pragma once

#include "game/boss/behaviour/AttackChoice.h"
#include "game/boss/behaviour/BossProps.h"
#include "game/boss/behaviour/BossReplica.h"
#include "game/boss/behaviour/BossTraits.h"
#include "game/boss/behaviour/attacks/BossOrbs.h"
#include "game/boss/behaviour/body/BossBody.h"
#include "game/boss/behaviour/body/BossMotor.h"
#include "game/field/combat/Combatant.h"

namespace engine {
class Template;
}

namespace game {

/// The state machine of every boss. The authority's decides and raises cues; a puppet replays them. It runs one routine
/// at a time: those of BossRoutines.h, or an attack.
class SpermCellBoss final : public Component {
public:
    using Variant = BossVariant;
    using State = BossState;

    static constexpr float PostureMax = 100.f;

    /// `maxHp` and `defense` are the values at `level`.
    static SpermCellBoss& Spawn(const engine::Template& model, const Vec3& at, float yaw, int level, int maxHp,
                                int defense, std::string displayName, Variant kind);

    /// Only `Spawn` makes one, on an entity that it has prepared.
    SpermCellBoss(Variant kind, Entity& entity);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    State Current() const { return current; }
    Combatant& Self() const { return *self; }
    float Radius() const { return traits.radius; }
    float Height() const { return traits.height; }

    /// These two only move a dormant boss; `Wake` skips the intro.
    void BeginFight();
    void Wake();
    /// Back to how it was spawned, from any state.
    void ResetFight();

    /// What arrives from the room: the first two on a puppet, the last on the authority.
    void PlayCue(const BossCue& cue);
    void ApplySnapshot(const Vec3& pos, float yaw, int hp, bool phase2);
    void RemotePerfect();

    Event<const BossCue&> Cued;
    /// On a puppet: this player rolled through the doom.
    Event<> PerfectDodged;

    const Variant Kind;
    float Posture = 0.f;
    bool Phase2 = false, Puppet = false;
    float IntroDelay = 0.f, IntroTail = 0.f;
    float ArenaRadius = 13.f;
    std::function<Combatant*()> TargetProvider;

    // The rest is for its routines.

    void Enter(State state);
    /// Ends a routine: it goes after its target again, and decides in `seconds`.
    void Approach(float seconds);
    /// Drops whatever it was doing.
    void BeginStagger();
    Combatant* Target() const;

    const BossTraits& traits;
    BossMotor motor;
    BossBody body;
    BossProps props;
    BossOrbs orbs;
    BossReplica replica;

private:
    void Pursue();
    void Move(BossAttack attack);
    void Begin(Routine routine);
    void StopMove();
    void Die();
    void OnDamaged(const Combatant* source, int damage);
    void Raise(std::uint8_t kind);

    Ref<Combatant> self;
    State current = State::Dormant;
    /// The attack in progress, or the last one.
    BossAttack attacking = BossAttack::Slam;
    AttackChoice choice;
    RunningRoutine action;
    /// Seconds of pursuit before the next decision.
    float think = 0.f;
    double lastHurtAt = 0;
    Subscriptions subscriptions;
};

}  // namespace game
