/*
 * Drives a boss through its states by running one routine at a time. On the authority, Pursue
 * chases the target, counts down and then starts a phase shift or an attack, and Raise sends a cue
 * for it. A puppet makes no such choice: PlayCue starts the same routines from those cues, and
 * between them it follows the snapshots. Whatever starts a routine goes through Begin, which first
 * clears away the one before, and a routine that ends in Approach gives control back to the
 * pursuit.
 */
#include "game/boss/behaviour/SpermCellBoss.h"

#include "core/growth/LevelRules.h"
#include "engine/assets/Template.h"
#include "engine/physics/Colliders.h"
#include "game/boss/behaviour/BossRoutines.h"
#include "game/boss/behaviour/attacks/BossAttacks.h"
#include "game/presentation/effects/boss/BossFx.h"

namespace game {
namespace {

/// Posture for each percent of its health that the boss loses.
constexpr float PostureScale = 10.f;
constexpr float PostureHoldsFor = 2.5f, PostureDecay = 8.f;
constexpr float Phase2Below = .5f;
constexpr float ThinkAgainAfter = .25f;

void AddCapsule(Entity& entity, const BossTraits& traits) {
    auto& capsule = entity.Add<engine::CapsuleCollider>();
    capsule.trigger = true;
    capsule.center = Axis::Up * traits.capsuleCenter;
    capsule.radius = traits.capsuleRadius;
    capsule.height = traits.capsuleHeight;
}

// Takes the level's multiplier out of a stat, since Spawn applies the level afterwards. With a
// multiplier of 1.5, a stat of 3000 would be stored as 2000.
int AtLevelOne(int stat, int level) {
    return base::RoundToInt(static_cast<float>(stat) / core::LevelRules::StatMultiplier(level));
}

}  // namespace

SpermCellBoss& SpermCellBoss::Spawn(const engine::Template& model, const Vec3& at, float yaw, int level, int maxHp,
                                    int defense, std::string displayName, Variant kind) {
    BossFx::Prewarm();
    Entity& entity = model.InstantiateHeld();
    entity.name = BossTraits::Of(kind).entityName;
    entity.SetPosition(at);
    entity.SetYaw(yaw);
    AddCapsule(entity, BossTraits::Of(kind));

    auto& fighter = entity.Add<Combatant>();
    fighter.displayName = std::move(displayName);
    fighter.attack = 30;
    fighter.maxHp = std::max(1, AtLevelOne(maxHp, level));
    fighter.defense = std::max(0, AtLevelOne(defense, level));
    // The constructor looks up the Combatant on the entity, so that must have been added by now.
    auto& boss = entity.Add<SpermCellBoss>(kind, entity);
    entity.Release();
    fighter.ApplyLevel(level);
    fighter.HealFull();
    return boss;
}

// Members are set up in the order of their declaration, so traits must stay declared above motor,
// which reads the agent radius from it.
SpermCellBoss::SpermCellBoss(Variant kind, Entity& entity)
    : Kind(kind),
      traits(BossTraits::Of(kind)),
      motor(entity, traits.agentRadius),
      body(entity, kind),
      self(entity.Get<Combatant>()) {}

void SpermCellBoss::OnCreate() {
    self->DeathIntercept = [this](Combatant&) { return Puppet; };
    subscriptions += self->Damaged.Subscribe([this](Combatant* source, int damage) { OnDamaged(source, damage); });
    subscriptions += self->Died.Subscribe([this](Combatant&) {
        Raise(BossCue::CueDeath);
        Die();
    });
}

void SpermCellBoss::OnFrame() {
    if (current == State::Dead) return;
    orbs.UpdateOrbs(*self);
    if (Phase2 && current != State::Dormant) body.ShedSparks();
    if (Puppet) {
        if (current == State::Approach) replica.PuppetFollow(motor, Target(), Phase2);
        return;
    }
    if (current == State::Approach) Pursue();
    // Posture starts to fall 2.5 seconds after the last hit, by 8 a second: from 80 it takes
    // another 10 seconds to reach zero.
    if (current != State::Staggered && Time::Now() - lastHurtAt > PostureHoldsFor)
        Posture = std::max(0.f, Posture - PostureDecay * Time::Delta());
}

void SpermCellBoss::OnLateFrame() {
    body.Step(current == State::Approach, motor.GroundSpeed());
}

void SpermCellBoss::OnDestroy() {
    props.ClearLive();
    orbs.Clear();
}

void SpermCellBoss::BeginFight() {
    if (current != State::Dormant) return;
    Begin(IntroRoutine(*this));
    Raise(BossCue::CueIntro);
}

void SpermCellBoss::Wake() {
    if (!Puppet && current == State::Dormant) Approach(.6f);
}

void SpermCellBoss::ResetFight() {
    // Ends the running routine before anything is reset, so that it can't go on posing the boss.
    // It also lifts the invulnerability that Die leaves behind.
    StopMove();
    props.ClearPulses();
    orbs.Clear();
    self->ClearStatus();
    self->HealFull();
    Posture = 0.f;
    Phase2 = false;
    Enter(State::Dormant);
    body.Rest();
    motor.GoHome();
}

void SpermCellBoss::PlayCue(const BossCue& cue) {
    if (!Puppet || current == State::Dead) return;
    if (cue.kind == BossCue::CueIntro) return BeginFight();
    if (cue.kind == BossCue::CuePhase) return Begin(PhaseShiftRoutine(*this));
    if (cue.kind == BossCue::CueStagger) return BeginStagger();
    if (cue.kind == BossCue::CueDeath) return Die();
    if (cue.kind < BossCue::CueMove) return;
    motor.SnapTo(cue.pos, cue.yaw);
    replica.ReplayMove(cue);
    // Undoes the sum made in Move: CueMove + 2 is Charge. The seed and spots must be in place
    // before Move starts the routine that reads them.
    const auto attack = static_cast<BossAttack>(cue.kind - BossCue::CueMove);
    choice.Replayed(attack);
    Move(attack);
}

void SpermCellBoss::ApplySnapshot(const Vec3& pos, float yaw, int hp, bool phase2) {
    replica.TakePose(pos, yaw);
    // After a wipe the authority resets later than its puppets, and sends the old phase until then.
    if (current == State::Dormant || (phase2 && current != State::PhaseShift)) Phase2 = phase2;
    // Zero health is not applied here; a puppet dies by CueDeath.
    if (hp > 0 && current != State::Dead) replica.TakeHp(*self, hp);
}

void SpermCellBoss::RemotePerfect() {
    // ClaimPerfect comes last because it uses up the strike; while the boss is staggered it isn't
    // reached, and the strike stays unspent.
    if (Puppet || current == State::Staggered || current == State::Dead || !replica.ClaimPerfect()) return;
    BossFx::Play(BossSound::Perfect);
    BeginStagger();
}

void SpermCellBoss::Enter(State state) {
    if (std::exchange(current, state) != state) body.React(state, attacking);
}

void SpermCellBoss::Approach(float seconds) {
    body.Relax();
    Enter(State::Approach);
    think = seconds;
}

void SpermCellBoss::BeginStagger() {
    if (current == State::Dead) return;
    Begin(StaggerRoutine(*this));
    Raise(BossCue::CueStagger);
}

Combatant* SpermCellBoss::Target() const {
    Combatant* target = TargetProvider ? TargetProvider() : nullptr;
    return Targetable(target) ? target : nullptr;
}

void SpermCellBoss::Pursue() {
    const Combatant* target = Target();
    if (!target) return motor.StopMoving();
    const Vec3 offset = motor.Towards(target->Position());
    motor.FaceSmooth(offset);
    motor.Chase(target->Position(), BossMotor::WalkSpeed(Phase2) * self->SpeedMultiplier());
    think -= Time::Delta();
    // The countdown runs only while there is a target, since the early return above skips it.
    if (think > 0.f) return;

    // Checked before any attack is chosen and only in pursuit, so falling to half health in the
    // middle of a move lets that move finish first.
    if (!Phase2 && self->Hp01() <= Phase2Below) {
        Begin(PhaseShiftRoutine(*this));
        Raise(BossCue::CuePhase);
    } else if (const auto attack = choice.ChooseAttack(glm::length(offset), Kind, Phase2)) {
        // Gives a fresh seed and an empty list of spots, which must happen before the routine
        // starts to fill it.
        replica.DrawMove();
        Move(*attack);
    } else {
        think = ThinkAgainAfter;
    }
}

void SpermCellBoss::Move(BossAttack attack) {
    // Set before the routine starts, because Enter passes it to the body when the state changes.
    // The cue is raised last, since the routine has by then drawn the spots that the cue carries.
    attacking = attack;
    Begin(RoutineFor(*this, attack));
    body.ShowAura();
    Raise(BossCue::CueMove + std::to_underlying(attack));
}

void SpermCellBoss::Begin(Routine routine) {
    StopMove();
    action = Run(std::move(routine));
}

void SpermCellBoss::StopMove() {
    action.Stop();
    props.ClearLive();
    self->Invulnerable = false;
    body.Relax();
    motor.StopMoving();
}

void SpermCellBoss::Die() {
    Enter(State::Dead);
    Begin(DeathRoutine(*this));
    props.ClearPulses();
    // Must follow Begin, whose StopMove sets it to false.
    self->Invulnerable = true;
    self->SetNetworkHp(0);
}

void SpermCellBoss::OnDamaged(const Combatant* source, int damage) {
    if (current == State::Dead || !source) return;
    lastHurtAt = Time::Now();
    body.ShowHit(source->Position());
    if (Puppet) return replica.NoteLocalHit();
    if (current == State::Dormant || current == State::Intro || current == State::PhaseShift) return;
    // A hit for 2 percent of full health adds 20, so five of them in quick succession fill the
    // 100.
    Posture += static_cast<float>(damage) / static_cast<float>(self->maxHp) * 100.f * PostureScale;
    // Posture may fill during a strike without breaking it; the next hit after the strike then
    // staggers the boss, if the posture is still full.
    if (Posture >= PostureMax && current != State::Strike && current != State::Staggered) BeginStagger();
}

void SpermCellBoss::Raise(std::uint8_t kind) {
    if (!Puppet) Cued.Raise({kind, replica.moveSeed, motor.Position(), Owner().Yaw(), replica.spots});
}

}  // namespace game
