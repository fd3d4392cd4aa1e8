#pragma once

#include "core/combat/SpMeter.h"
#include "game/Prelude.h"

namespace game {

/// Skill points that come back with game time. They are counted up when asked for, not every frame.
class SpPool final : public Component {
public:
    void Describe(Fields& fields) override;

    int Max() const { return max + bonusMax; }
    float Current() { return static_cast<float>(Meter().Current()); }
    float Normalized() { return static_cast<float>(Meter().Normalized()); }
    bool Has(int amount) { return Meter().Has(amount); }
    bool TrySpend(int amount) { return Meter().TrySpend(amount); }
    void Refill() { Meter().Refill(); }

    /// The pool keeps what it holds, as far as that fits.
    void SetBonus(int extraMax, float extraRegen);

private:
    core::SpMeter& Meter();

    int max = 100, bonusMax = 0;
    float regenPerSecond = 3.f, bonusRegen = 0.f;
    std::optional<core::SpMeter> meter;
    double stamp = 0;
};

}  // namespace game
