/*
 * Tracks a pool of skill points that Tick fills up to the maximum and TrySpend draws from, leaving
 * it untouched when there is too little.
 */
#pragma once

#include <algorithm>

namespace core {

/// Skill points that come back over time. It starts full.
class SpMeter {
public:
    SpMeter(int capacity, double regen) : max(std::max(0, capacity)), regenPerSecond(std::max(0., regen)) {}

    int Max() const { return max; }
    double RegenPerSecond() const { return regenPerSecond; }
    double Current() const { return current; }
    double Normalized() const { return max > 0 ? current / max : 0; }
    bool Has(double amount) const { return amount <= 0 || amount <= current + Tolerance; }

    void SetCurrent(double value) { current = value; }
    void Refill() { current = max; }

    void Tick(double seconds) {
        if (seconds > 0) current = std::min<double>(max, current + regenPerSecond * seconds);
    }

    bool TrySpend(double amount) {
        if (!Has(amount)) return false;
        if (amount > 0) current = std::max(0., current - amount);
        return true;
    }

private:
    // Ten ticks of 0.1 add up to slightly less than 1, yet must pay for a cost of 1. TrySpend then
    // stops at zero.
    static constexpr double Tolerance = 1e-9;

    // Must stay declared before `current`, whose initial value reads it.
    int max;
    double regenPerSecond;
    double current = max;
};

}  // namespace core
