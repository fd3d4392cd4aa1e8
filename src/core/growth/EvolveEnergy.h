#pragma once

#include <limits>

#include "core/growth/FormStage.h"

namespace core {

/// One partner's current form, and the energy that the higher forms cost to enter and to hold.
class EvolveEnergy {
public:
    static constexpr double Max = 100;
    static constexpr double VoluntaryCooldownFactor = 0.7;
    static constexpr double RegenPerSecondAtRest = 1;

    static double EnterCost(FormStage stage);
    static double DrainPerSecond(FormStage stage);
    static double RegenPerSecond(FormStage stage) { return IsFree(stage) ? RegenPerSecondAtRest : 0; }
    static double RevertCooldown(FormStage fromStage);
    static bool IsFree(FormStage stage) { return DrainPerSecond(stage) == 0; }

    explicit EvolveEnergy(FormStage unlockedStage) : unlockedStage(unlockedStage) {}

    double Value() const { return value; }
    double Normalized() const { return value / Max; }
    FormStage Stage() const { return stage; }
    FormStage UnlockedStage() const { return unlockedStage; }
    double CooldownRemaining(double now) const;
    bool CanEvolve(FormStage to, double now) const;

    /// Never lowers the unlocked stage.
    void Unlock(FormStage to);
    void Gain(double amount);
    bool TryEvolve(FormStage to, double now);

    /// Whether the form ran out of energy and dropped.
    bool Tick(double deltaSeconds, double now);

    void Revert(double now, bool voluntary) { DropTo(FormStage::Sprout, now, voluntary); }
    void DropTo(FormStage to, double now, bool voluntary);

private:
    double value = 0;
    FormStage stage = FormStage::Sprout;
    FormStage unlockedStage;
    double cooldownEnd = -std::numeric_limits<double>::infinity();
};

}  // namespace core
