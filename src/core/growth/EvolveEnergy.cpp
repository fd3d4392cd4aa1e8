/*
 * Runs one partner's form as a state machine paid for with energy. TryEvolve pays the entry cost
 * and climbs, Tick then drains or refills the energy, and DropTo steps down and starts the
 * cooldown that CanEvolve waits out. The clock comes in as `now`, so all calls on one object must
 * use the same one.
 */
#include "core/growth/EvolveEnergy.h"

#include <algorithm>

namespace core {
namespace {

struct StageCosts {
    double enter;
    double drainPerSecond;
    double cooldownSeconds;
};

// Indexed by FormStage, so the rows must keep the enum's order. A drain of 0 is what makes a stage
// free to hold.
constexpr StageCosts CostsByStage[] = {{0, 0, 0}, {0, 0, 5}, {40, 1.5, 7}, {60, 2.5, 10}, {80, 3.5, 12}};

const StageCosts& CostsOf(FormStage stage) {
    const auto index = static_cast<std::size_t>(stage);
    return CostsByStage[index < std::size(CostsByStage) ? index : 0];
}

}  // namespace

double EvolveEnergy::EnterCost(FormStage stage) {
    return CostsOf(stage).enter;
}

double EvolveEnergy::DrainPerSecond(FormStage stage) {
    return CostsOf(stage).drainPerSecond;
}

double EvolveEnergy::RevertCooldown(FormStage fromStage) {
    return CostsOf(fromStage).cooldownSeconds;
}

double EvolveEnergy::CooldownRemaining(double now) const {
    return std::max(0., cooldownEnd - now);
}

// Stages may be skipped, and only the target's cost counts: Sprout straight to Resonance takes 60,
// not 40 and 60.
bool EvolveEnergy::CanEvolve(FormStage to, double now) const {
    return stage < to && unlockedStage >= to && now >= cooldownEnd && value >= EnterCost(to);
}

void EvolveEnergy::Unlock(FormStage to) {
    unlockedStage = std::max(unlockedStage, to);
}

void EvolveEnergy::Gain(double amount) {
    if (amount > 0) value = std::min(Max, value + amount);
}

bool EvolveEnergy::TryEvolve(FormStage to, double now) {
    if (!CanEvolve(to, now)) return false;
    stage = to;
    value -= EnterCost(to);
    return true;
}

bool EvolveEnergy::Tick(double deltaSeconds, double now) {
    if (deltaSeconds <= 0) return false;
    if (IsFree(stage)) {
        Gain(deltaSeconds * RegenPerSecondAtRest);
        return false;
    }
    // Apex entered at 100 energy starts with 60 and, at 1.5 a second, lasts 40 seconds.
    value -= DrainPerSecond(stage) * deltaSeconds;
    if (value > 0) return false;
    value = 0;
    // Falls back to Bloom, which is free to hold, or to Sprout while Bloom is still locked. The
    // cooldown is charged in full.
    DropTo(std::min(unlockedStage, FormStage::Bloom), now, false);
    return true;
}

void EvolveEnergy::DropTo(FormStage to, double now, bool voluntary) {
    if (to >= stage) return;
    // Uses the stage being left, so it must run before `stage` changes. Leaving Apex by choice
    // costs 7 * 0.7 = 4.9 seconds.
    cooldownEnd = now + RevertCooldown(stage) * (voluntary ? VoluntaryCooldownFactor : 1);
    stage = to;
}

}  // namespace core
