#pragma once

#include "core/tables/Species.h"
#include "game/field/combat/Combatant.h"

namespace game {

/// A partner's special attacks. Its form decides which of them fill the two slots.
class MonsterSkills final : public Component {
public:
    static constexpr int MaxSlots = 2;
    using Skill = core::MonsterSkill;

    void Describe(Fields& fields) override;
    void SetSkills(std::span<const Skill> list);

    int Count() const;
    core::FormStage CurrentStage() const;
    bool Valid(int slot) const { return At(slot) != nullptr; }

    /// Each of these is empty or 0 for a slot without a skill.
    std::string NameOf(int slot) const { return Valid(slot) ? At(slot)->name : ""; }
    float CooldownOf(int slot) const { return Valid(slot) ? At(slot)->cooldownSeconds : 0.f; }
    float CooldownRemaining(int slot) const { return Valid(slot) ? engine::SecondsUntil(At(slot)->readyAt) : 0.f; }
    int SpCostOf(int slot) const { return Valid(slot) ? At(slot)->spCost : 0; }

    /// The name of the next form that fills this slot, or "-".
    std::string LockedHint(int slot) const;
    bool HasSpFor(int slot) const;
    bool IsReady(int slot) const;

    bool Use(int slot);
    bool UseAnyReady();

private:
    struct Known : Skill {
        mutable double readyAt = 0;
    };

    const Known* At(int slot) const;
    const Known* OfStage(core::FormStage stage, int slot) const;
    Combatant& Self() const { return *Owner().Get<Combatant>(); }
    Combatant* PickTarget() const;
    void DashTo(const Vec3& enemy);
    void HitArea(const Skill& skill, Combatant& enemy);

    std::vector<Known> skills;
};

}  // namespace game
