/*
 * Wraps a meter that is built on first use and brought up to date with the time passed since it
 * was last asked.
 */
#include "game/field/combat/SpPool.h"

namespace game {

TIRVAST_COMPONENT(SpPool);

void SpPool::Describe(Fields& fields) {
    fields.Optional("max", max);
    fields.Optional("regenPerSecond", regenPerSecond);
    if (meter) fields.Shown("current", Current());
}

void SpPool::SetBonus(int extraMax, float extraRegen) {
    extraMax = std::max(0, extraMax);
    extraRegen = std::max(0.f, extraRegen);
    if (extraMax == bonusMax && std::abs(extraRegen - bonusRegen) < .0001f) return;

    // Read before the bonuses change, so time already passed counts at the old rate. If 110 is
    // held and the maximum falls to 100, 100 remains.
    const auto held = meter ? std::optional(Meter().Current()) : std::nullopt;
    bonusMax = extraMax;
    bonusRegen = extraRegen;
    meter.reset();
    if (held) Meter().SetCurrent(std::min<double>(*held, Max()));
}

core::SpMeter& SpPool::Meter() {
    if (!meter) meter.emplace(Max(), regenPerSecond + bonusRegen);
    meter->Tick(Time::Now() - std::exchange(stamp, Time::Now()));
    return *meter;
}

}  // namespace game
