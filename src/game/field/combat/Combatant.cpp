/*
 * Resolves hits, healing, death and stat scaling for a fighter. TakeHit rolls the outcome of a
 * blow and ApplyDamage takes a fixed amount; both end in Deal, which lowers the health, raises the
 * events and calls Die. Level and gear are both worked out from base stats captured once, so
 * applying them again does not compound. Enabled fighters stand in one shared list, which
 * FindNearestEnemy searches.
 */
#include "game/field/combat/Combatant.h"

#include "core/combat/DamageMath.h"
#include "core/growth/LevelRules.h"
#include "core/items/GearRules.h"

namespace game {
namespace {

constexpr float PunchSquash = .22f;

using base::RoundToInt;

}  // namespace

TIRVAST_COMPONENT(Combatant);

// Compares squared distances, which saves the roots. A fighter exactly at the radius still counts,
// and the answer is null when nobody fits.
Combatant* Combatant::FindNearestEnemy(const Vec3& from, Faction faction, float radius) {
    Combatant* nearest = nullptr;
    float best = radius * radius;
    for (Combatant* fighter : active) {
        if (fighter->faction == faction || !fighter->IsTargetable()) continue;
        if (const float distance = SquaredLength(fighter->Position() - from); distance <= best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
}

void Combatant::Describe(Fields& fields) {
    fields.Optional("displayName", displayName);
    fields.Optional("faction", faction);
    fields.Optional("element", element);
    fields.Optional("maxHp", maxHp);
    fields.Optional("attack", attack);
    fields.Optional("defense", defense);
    fields.Optional("hitVisual", hitVisual);
    fields.Shown("hp", hp);
    fields.Shown("level", Level);
    fields.Shown("exhausted", IsExhausted);
    fields.Shown("captive", IsCaptive);
}

void Combatant::OnCreate() {
    // The base stats must be captured before anything scales them. If a level was applied earlier,
    // they are already held and this call changes nothing.
    CaptureBaseStats();
    hp = maxHp;
    if (!hitVisual) hitVisual = Owner().Child("Visual/Body");
    if (!hitVisual) hitVisual = Owner().Child("Body");
    if (hitVisual) visualBaseScale = hitVisual->LocalScale();
}

void Combatant::OnEnable() {
    active.push_back(this);
}

void Combatant::OnFrame() {
    if (HasAnyStatus()) status.Prune(Time::Now());
    if (punchTimer <= 0.f || !hitVisual) return;
    punchTimer -= Time::Delta();
    if (punchTimer <= 0.f) return EndPunch();
    // The timer runs from .18 down to 0, so the sine starts at 0, peaks halfway and returns to 0.
    // At the peak the body is 1.22 times as wide and .78 times as high.
    const float squash = std::sin(Clamp01(punchTimer / PunchSeconds) * Pi) * PunchSquash;
    hitVisual->SetLocalScale(visualBaseScale * Vec3(1.f + squash, 1.f - squash, 1.f + squash));
}

// OnFrame no longer runs from here on, so the punch has to end now or the body would stay
// squashed.
void Combatant::OnDisable() {
    std::erase(active, this);
    Invulnerable = false;
    ClearStatus();
    EndPunch();
}

// Rounds once, after all factors: an attack of 20 with gear at 1.25 and the rest at 1 gives 25.
int Combatant::EffectiveAttack() const {
    return RoundToInt(AttackMultiplier * static_cast<float>(attack) * GearAttackMultiplier *
                      static_cast<float>(status.AttackMultiplier(Time::Now())));
}

int Combatant::TakeHit(Combatant* source, float power) {
    if (IsDead() || !source) return 0;
    // The relay comes before any roll, so whoever receives the hit decides its whole outcome. The
    // 0 means that nothing was dealt here.
    if (HitRelay) {
        HitRelay(*source, power);
        return 0;
    }
    // Someone exhausted or invulnerable does not evade: Deal turns the hit down anyway, and no
    // evasion is announced.
    if (EvadeChance > 0.f && !IsExhausted && !Invulnerable && Random().Value() < EvadeChance) {
        AnyEvaded.Raise(*this, *source);
        return 0;
    }
    const bool critical = source->CritChance > 0.f && Random().Value() < source->CritChance;
    int damage = core::DamageMath::Compute(source->EffectiveAttack(), defense, power,
                                           critical ? core::GearRules::CritDamage : 1., Random().Value());
    // Reductions cannot bring a hit that does damage below 1: 3 damage at a factor of .05 rounds
    // to 0 and becomes 1. A hit computed as 0 stays 0.
    if (damage > 0)
        damage =
            std::max(1, RoundToInt(static_cast<float>(damage) * DamageTakenMultiplier() * GearDamageTakenMultiplier));

    return Deal(source, damage, critical);
}

// No relay, evasion, critical hit or multiplier applies here, and the source is merely passed on
// to the events.
int Combatant::ApplyDamage(Combatant* source, int damage) {
    return Deal(source, damage, false);
}

// Answers with the damage dealt, which may exceed the health that was left: 25 against 10 HP gives
// 25.
int Combatant::Deal(Combatant* source, int damage, bool critical) {
    if (IsDead() || IsExhausted || damage <= 0 || Invulnerable) return 0;
    const auto intercept = damage >= hp ? DeathIntercept : nullptr;  // A copy, since the hook may replace itself.
    const bool spared = intercept && intercept(*this);
    if (spared) {
        // A spared fighter loses all but its last point: from 10 HP it drops to 1, and the damage
        // reported is 9.
        damage = std::exchange(hp, 1) - 1;
    } else {
        hp = std::max(0, hp - damage);
        punchTimer = PunchSeconds;
    }
    // The damage is announced before the death, so listeners hear of the blow first.
    Damaged.Raise(source, damage);
    AnyDamaged.Raise(*this, source, damage, critical);
    if (!spared && IsDead()) Die();
    return damage;
}

// Answers with what was really gained: 20 on 95 of 100 HP gives 5. The dead are not healed.
int Combatant::Heal(int amount) {
    if (amount <= 0 || IsDead()) return 0;
    const int gained = std::min(amount, maxHp - hp);
    hp += gained;
    if (gained > 0) AnyHealed.Raise(*this, gained);
    return gained;
}

// Ignores invulnerability and DeathIntercept and raises no damage event. The check for the dead
// keeps the death from being announced twice.
void Combatant::Kill() {
    if (IsDead()) return;
    IsExhausted = false;
    hp = 0;
    Die();
}

void Combatant::Become(std::string name, Element kind, const core::FighterStats& stats) {
    displayName = std::move(name);
    element = kind;
    hp = maxHp = stats.maxHp;
    attack = stats.attack;
    defense = stats.defense;
}

// With a level multiplier of 1.5, gear at 1.2 and a base of 100, the maximum becomes 180. Levels
// below 1 count as 1.
void Combatant::ApplyLevel(int newLevel) {
    const BaseStats& unscaled = CaptureBaseStats();
    Level = std::max(1, newLevel);
    const float scale = core::LevelRules::StatMultiplier(Level);
    attack = RoundToInt(scale * static_cast<float>(unscaled.attack));
    defense = RoundToInt(scale * static_cast<float>(unscaled.defense));
    Rescale(RoundToInt(gearHp * scale * static_cast<float>(unscaled.maxHp)));
}

// Replaces the earlier gear values instead of adding to them. The lower bounds keep a fighter
// moving, striking and taking some damage whatever the gear says.
void Combatant::SetGear(float maxHpMultiplier, float damageTaken, float evade, float speed, float gearAttack,
                        float crit, float attackRate) {
    GearDamageTakenMultiplier = std::max(.05f, damageTaken);
    EvadeChance = Clamp01(evade);
    GearSpeedMultiplier = std::max(.1f, speed);
    GearAttackMultiplier = std::max(0.f, gearAttack);
    CritChance = Clamp01(crit);
    AttackRateMultiplier = std::max(.1f, attackRate);
    SetGearMaxHp(maxHpMultiplier);
}

void Combatant::SetGearMaxHp(float multiplier) {
    multiplier = std::max(.1f, multiplier);
    // An unchanged multiplier leaves the health alone, which spares it another rounding.
    if (std::abs(multiplier - gearHp) < .0001f) return;
    gearHp = multiplier;
    Rescale(
        RoundToInt(core::LevelRules::StatMultiplier(Level) * static_cast<float>(CaptureBaseStats().maxHp) * gearHp));
}

void Combatant::ApplyStatus(const core::StatusPreset& preset) {
    if (IsDead()) return;
    status.Apply(preset, Time::Now());
    AnyStatusApplied.Raise(*this, preset.kind);
}

void Combatant::ConfigureProxy(Faction side, std::string name, int fullHp) {
    faction = side;
    displayName = std::move(name);
    hp = maxHp = std::max(1, fullHp);
}

void Combatant::SetHitVisual(Entity* visual) {
    // The old part must get its scale back before visualBaseScale is overwritten with that of the
    // new one.
    EndPunch();
    hitVisual = visual;
    if (visual) visualBaseScale = visual->LocalScale();
}

// The first call fixes the values for good; later ones return the same.
const Combatant::BaseStats& Combatant::CaptureBaseStats() {
    if (!baseStats) baseStats = {maxHp, attack, defense};
    return *baseStats;
}

// Keeps the share of health: 50 of 100 becomes 100 of 200. The share is read before the maximum
// changes. The living keep at least 1 HP, and the dead stay dead.
void Combatant::Rescale(int newMaxHp) {
    const float share = maxHp > 0 ? Hp01() : 1.f;
    maxHp = std::max(1, newMaxHp);
    if (!IsDead()) hp = std::clamp(RoundToInt(share * static_cast<float>(maxHp)), 1, maxHp);
}

// Callers set the health to 0 first. Statuses are cleared before the events, so listeners find
// none.
void Combatant::Die() {
    ClearStatus();
    Died.Raise(*this);
    AnyDied.Raise(*this);
}

void Combatant::EndPunch() {
    punchTimer = 0.f;
    if (hitVisual) hitVisual->SetLocalScale(visualBaseScale);
}

}  // namespace game
