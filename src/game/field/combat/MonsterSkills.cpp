/*
 * Fires a partner's special attacks from two slots whose content follows its current form. Slot
 * lookups such as cost and cooldown go through At, which settles the form first and then the skill
 * inside it. Use keeps a fixed order: check readiness, pick a target, pay SP, start the cooldown,
 * dash if the skill asks for it, play the effect, deal the damage.
 */
#include "game/field/combat/MonsterSkills.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/field/combat/CompanionCombatAI.h"
#include "game/field/combat/SpPool.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/party/MonsterForms.h"
#include "game/presentation/effects/SkillVfx.h"

namespace game {
namespace {

constexpr float MaxRange = 8.f;
constexpr float DashGap = 1.2f;
constexpr float DashSearchRadius = 1.5f;

}  // namespace

TIRVAST_COMPONENT(MonsterSkills);

void MonsterSkills::Describe(Fields& fields) {
    fields.Needs<Combatant, CompanionCombatAI, MonsterForms, SpPool>(Owner());
}

void MonsterSkills::SetSkills(std::span<const Skill> list) {
    skills.clear();
    for (const Skill& skill : list) skills.push_back({skill});
}

int MonsterSkills::Count() const {
    int count = 0;
    while (Valid(count)) ++count;
    return count;
}

FormStage MonsterSkills::CurrentStage() const {
    return Owner().Get<MonsterForms>()->Stage();
}

std::string MonsterSkills::LockedHint(int slot) const {
    // Goes from the next form upward, so the hint names the nearest form that has a skill at this
    // index.
    for (int stage = std::to_underlying(CurrentStage()) + 1; stage <= std::to_underlying(FormStage::Ascended);
         ++stage) {
        if (OfStage(FormStage(stage), slot)) return core::FormStageNames::Display(FormStage(stage));
    }
    return "-";
}

bool MonsterSkills::HasSpFor(int slot) const {
    return Owner().Get<SpPool>()->Has(SpCostOf(slot));
}

bool MonsterSkills::IsReady(int slot) const {
    return Valid(slot) && CooldownRemaining(slot) <= 0.f && HasSpFor(slot) && !Self().IsDead();
}

bool MonsterSkills::Use(int slot) {
    // With no enemy in reach the call ends before SP or cooldown is touched, so a failed try costs
    // nothing.
    Combatant* enemy = IsReady(slot) && ActiveAndEnabled() ? PickTarget() : nullptr;
    if (!enemy) return false;
    const Known& skill = *At(slot);
    Owner().Get<SpPool>()->TrySpend(skill.spCost);
    skill.readyAt = Time::Now() + skill.cooldownSeconds;

    // Read before the dash, so the effect gets the place where the partner stood.
    const Vec3 from = Self().Position();
    if (skill.dashToTarget) DashTo(enemy->Position());
    SkillVfx::Play(&Self(), skill.name, from, enemy->Position(), skill.radius, skill.dashToTarget);
    HitArea(skill, *enemy);
    return true;
}

bool MonsterSkills::UseAnyReady() {
    for (int slot = 0; slot < MaxSlots; ++slot) {
        if (Use(slot)) return true;
    }
    return false;
}

// The slots hold the skills of the highest form reached that has any; those of other forms are never mixed in.
const MonsterSkills::Known* MonsterSkills::At(int slot) const {
    for (int stage = std::to_underlying(CurrentStage()); stage >= 0 && slot < MaxSlots; --stage) {
        if (OfStage(FormStage(stage), 0)) return OfStage(FormStage(stage), slot);
    }
    return nullptr;
}

const MonsterSkills::Known* MonsterSkills::OfStage(FormStage stage, int slot) const {
    for (const Known& skill : skills) {
        // slot counts down over the matching skills: for slot 1 the first match lowers it to 0 and
        // the second is returned.
        if (skill.requiresForm == stage && slot-- == 0) return &skill;
    }
    return nullptr;
}

Combatant* MonsterSkills::PickTarget() const {
    Combatant* ordered = Owner().Get<CompanionCombatAI>()->Tamer->Target();
    // The tamer's target wins while it is within 8 units; otherwise the nearest enemy in that same
    // range is taken.
    if (Targetable(ordered) && glm::distance(ordered->Position(), Self().Position()) <= MaxRange) return ordered;
    return Combatant::FindNearestEnemy(Self().Position(), Self().faction, MaxRange);
}

void MonsterSkills::DashTo(const Vec3& enemy) {
    auto& agent = *Owner().Get<engine::NavAgent>();
    const Vec3 offset = Flat(Self().Position() - enemy);
    // Closer than 0.1 units there is no dependable direction to normalise, so a fixed side is
    // used.
    const Vec3 side = SquaredLength(offset) > .01f ? Normalized(offset) : -Axis::Forward;
    const auto landing = engine::Navigation::Sample(enemy + side * DashGap, DashSearchRadius);
    if (landing && agent.OnMesh()) agent.Warp(*landing);
}

void MonsterSkills::HitArea(const Skill& skill, Combatant& enemy) {
    const Vec3 center = enemy.Position();
    // The loop walks a copy, so a change to the shared list during TakeHit cannot disturb it.
    const std::vector<Combatant*> lastFirst(Combatant::All().rbegin(), Combatant::All().rend());
    for (Combatant* fighter : lastFirst) {
        if (!Self().IsEnemyOf(fighter) || fighter->IsDead()) continue;
        // The chosen enemy is hit whatever the radius. Others must stand within it, measured from
        // the centre taken before the first hit.
        if (fighter != &enemy && glm::distance(fighter->Position(), center) > skill.radius) continue;
        fighter->TakeHit(&Self(), skill.power);
        Owner().Get<MonsterForms>()->NotifyHitDealt();
    }
}

}  // namespace game
