#pragma once

#include "core/growth/EvolveEnergy.h"
#include "game/Prelude.h"

namespace game {

class Combatant;
class SpPool;
using core::FormStage;

/// Which of its two forms a partner is in. It may be asked and unlocked before its body is first shown.
class MonsterForms final : public Component {
public:
    static constexpr int EvolveSpCost = 40;

    static inline Event<MonsterForms&> AnyEvolved;
    /// Also when a form is unlocked.
    Event<> FormChanged;

    std::string sproutName = "Sprout", bloomName = "Bloom";
    bool hasBloom = true;
    Ref<Entity> sproutVisual, bloomVisual;

    /// The swell with which a form appears.
    static Routine Pop(Ref<Entity> visual);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    FormStage Stage() const { return energy.Stage(); }
    core::EvolveEnergy& Energy() { return energy; }
    const std::string& CurrentFormName() const { return Stage() > FormStage::Sprout ? bloomName : sproutName; }

    bool IsUnlocked(FormStage stage) const {
        return (hasBloom || stage == FormStage::Sprout) && energy.UnlockedStage() >= stage;
    }
    void Unlock(FormStage stage);

    bool EnergyReady() const;
    bool TamerHasSpForEvolve() const;
    bool CanEvolve() const { return EnergyReady() && TamerHasSpForEvolve(); }
    float CooldownRemaining() const { return static_cast<float>(energy.CooldownRemaining(Time::Now())); }

    /// With `notify` the player is told when the tamer lacks the SP.
    bool TryEvolve(bool notify = false);
    void Revert();
    /// The form button.
    bool Toggle();
    void NotifyHitDealt();

private:
    Combatant& Self() const;
    void ApplyForm(bool animate);

    Ref<SpPool> tamerSp;
    core::EvolveEnergy energy{FormStage::Sprout};
    RunningRoutine pop;
    Subscription damaged;
};

}  // namespace game
