/*
 * Carries out the tamer's three support skills. UseSkill finds who receives the skill, pays the
 * SP, starts the cooldown and calls the matching effect through a table, while names, costs and
 * cooldowns come from another. Both tables and skillReadyAt are indexed by the value of
 * TamerSkill, so their order must follow the enum.
 */
#include "game/field/combat/TamerCombat.h"

#include "core/combat/TamerSupportRules.h"
#include "game/field/combat/SpPool.h"
#include "game/field/growth/CareerService.h"
#include "game/field/party/MonsterForms.h"
#include "game/presentation/characters/TamerAnimator.h"
#include "game/presentation/characters/TamerFace.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

using core::TamerSupportRules;

constexpr float HexRange = 10.f;
constexpr float CheerEnergy = 10.f;

struct SkillTerms {
    std::string_view th, en;
    int spCost;
    float cooldownSeconds;
    FaceExpression face;
    float faceSeconds;
};

const SkillTerms& TermsOf(TamerSkill skill) {
    static constexpr SkillTerms Terms[] = {
        {"เชียร์", "Cheer", 20, TamerSupportRules::CheerCooldown, FaceExpression::Happy, 1.8f},
        {"ปราการ", "Guard", 25, TamerSupportRules::GuardCooldown, FaceExpression::Determined, 1.5f},
        {"สาปอ่อน", "Hex", 25, TamerSupportRules::HexCooldown, FaceExpression::Angry, 1.2f},
    };
    // Guard has the value 1 and so reads the second row, at 25 SP.
    return Terms[std::to_underlying(skill)];
}

}  // namespace

std::string TamerCombat::SkillName(TamerSkill skill) {
    return Loc::T(TermsOf(skill).th, TermsOf(skill).en);
}

int TamerCombat::SkillSpCost(TamerSkill skill) {
    return TermsOf(skill).spCost;
}

float TamerCombat::SkillCooldownSeconds(TamerSkill skill) {
    // Hex alone ignores the career factor. A factor of 0.9 would turn a 20-second cooldown of the
    // other two into 18.
    return TermsOf(skill).cooldownSeconds * (skill == TamerSkill::Hex ? 1.f : CareerService::SupportCooldownFactor());
}

float TamerCombat::SkillCooldownRemaining(TamerSkill skill) const {
    return engine::SecondsUntil(skillReadyAt[std::to_underlying(skill)]);
}

bool TamerCombat::SkillHasSp(TamerSkill skill) const {
    return Pool().Has(SkillSpCost(skill));
}

Combatant* TamerCombat::HexTarget() const {
    // A target beyond 10 units stays the target, but Hex then goes to the nearest enemy in range.
    if (Targetable(target) && glm::distance(target->Position(), self->Position()) <= HexRange) return target;
    return Combatant::FindNearestEnemy(self->Position(), self->faction, HexRange);
}

bool TamerCombat::UseSkill(TamerSkill skill) {
    if (self->IsDead() || IsCapturing() || SkillCooldownRemaining(skill) > 0.f) return false;
    const bool hostile = skill == TamerSkill::Hex;
    Combatant* subject = hostile ? HexTarget() : ActivePartner();
    if (!subject) {
        GameMessages::Post(hostile ? Loc::T("ไม่มีมอนสเตอร์ในระยะสาป", "No monster in Hex range")
                                   : Loc::T("ไม่มีคู่หูอยู่ในสนาม", "No partner in the field"));
        return false;
    }
    // Paid only once a receiver is known and before the cooldown starts, so a refusal leaves both
    // untouched.
    if (!Pool().TrySpend(SkillSpCost(skill))) {
        GameMessages::Post(Loc::T("SP ไม่พอสำหรับ", "Not enough SP for ") + SkillName(skill));
        return false;
    }

    // Stores the end time, so a career factor that changes later does not alter a cooldown already
    // running.
    skillReadyAt[std::to_underlying(skill)] = Time::Now() + SkillCooldownSeconds(skill);
    constexpr std::array Effects = {&TamerCombat::Cheer, &TamerCombat::Guard, &TamerCombat::Hex};
    (this->*Effects[std::to_underlying(skill)])(*subject);
    if (auto* face = Owner().Get<TamerFace>()) face->Show(TermsOf(skill).face, TermsOf(skill).faceSeconds);
    return true;
}

void TamerCombat::Hex(Combatant& enemy) {
    enemy.ApplyStatus(TamerSupportRules::Hex);
    Face(enemy.Position());
    // SetTarget also starts the walk to the enemy. An existing target is kept, even when Hex fell
    // on another monster.
    if (!target) SetTarget(&enemy);
}

void TamerCombat::Guard(Combatant& partner) {
    partner.ApplyStatus(TamerSupportRules::Guard);
    Face(partner.Position());
    CareerService::SkillUsed("guard");
}

void TamerCombat::Cheer(Combatant& partner) {
    partner.ApplyStatus(TamerSupportRules::Cheer);
    // Rounded up, so a share of 7.2 heals 8 and a very small one still heals 1.
    partner.Heal(base::CeilToInt(TamerSupportRules::CheerHealFraction * partner.maxHp));
    // A partner without forms still gets the status and the healing, but no energy.
    if (auto* forms = partner.Owner().Get<MonsterForms>())
        forms->Energy().Gain(CheerEnergy * CareerService::CheerEnergyFactor());
    Face(partner.Position());
    CareerService::SkillUsed("cheer");
    if (auto* body = Owner().Get<TamerAnimator>()) body->Hop();
}

}  // namespace game
