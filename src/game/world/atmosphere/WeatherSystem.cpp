/*
 * Picks the scene's weather, eases the blend towards it every frame and hands the resulting wind
 * to WindField. On a shared clock the weather follows from the seed and the number of the current
 * time slot, so equal settings give equal weather. Otherwise a countdown in game hours decides
 * when to draw the next one. SetWeather changes just the target, and the blend catches up in
 * OnFrame.
 */
#include "game/world/atmosphere/WeatherSystem.h"

#include "game/world/atmosphere/WindField.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {
namespace {

using core::WorldTime;

constexpr float QuickestTransition = .1f;
constexpr double ShortestSlotHours = .5;
constexpr std::int64_t SeedStepPerSlot = 31;

}  // namespace

TIRVAST_COMPONENT(WeatherSystem);

void WeatherSystem::Describe(Fields& fields) {
    fields.Optional("startWeather", startWeather);
    fields.Optional("automatic", automatic);
    fields.Optional("transitionSeconds", transitionSeconds);
    fields.Optional("seed", seed);
    fields.Optional("sharedSlotHours", sharedSlotHours);
    fields.Shown("current", current);
}

void WeatherSystem::OnCreate() {
    instance = this;
    // The member's initializer could use only the default seed, so the schedule is made again from
    // the present one.
    schedule = core::WeatherSchedule(seed);
    current = startWeather;
    blend = WeatherBlend(current);
    hoursLeft = schedule.NextDurationHours();
}

void WeatherSystem::OnFrame() {
    if (const WorldClock* clock = WorldClock::Instance(); clock && automatic) {
        if (clock->FollowsShared())
            FollowSharedSlot(*clock);
        else
            FollowSchedule(*clock);
    }
    blend.MoveTowards(current, Time::Delta() / std::max(transitionSeconds, QuickestTransition));
    WindField::SetBase(blend.Wind());
}

void WeatherSystem::FollowSharedSlot(const WorldClock& clock) {
    // Hours that pass on the shared clock must not count against the countdown later.
    lastHours.reset();
    const auto now = static_cast<std::int64_t>(std::floor(clock.SharedTotalHours() / SlotHours()));
    if (now == slot) return;
    SetWeather(SharedWeather(now));
    // The first slot seen is taken at full strength instead of fading in from the start weather.
    if (!slot) blend = WeatherBlend(current);
    slot = now;
}

void WeatherSystem::FollowSchedule(const WorldClock& clock) {
    float passed = clock.Hours() - lastHours.value_or(clock.Hours());
    // Past midnight the difference is negative: from 23.9 to .1 it is -23.8, which becomes .2. A
    // small step backwards stays negative and counts as no time.
    if (passed < -WorldTime::HoursPerDay / 2) passed += WorldTime::HoursPerDay;
    hoursLeft -= std::max(passed, 0.f);
    lastHours = clock.Hours();
    if (hoursLeft <= 0.f) SetWeather(schedule.Next(current, clock.Phase()));
}

Weather WeatherSystem::SharedWeather(std::int64_t slot) const {
    // The phase comes from the slot's start, not from the present hour, so it is the same
    // throughout the slot. With slots of 4 hours, slot 7 starts at hour 28, which is 4 o'clock.
    const double startHour = std::fmod(static_cast<double>(slot) * SlotHours(), WorldTime::HoursPerDay);
    return core::WeatherSchedule::Pick(static_cast<std::uint32_t>(seed + SeedStepPerSlot * slot),
                                       WorldTime::PhaseOf(static_cast<float>(startHour)));
}

double WeatherSystem::SlotHours() const {
    return std::max(double{sharedSlotHours}, ShortestSlotHours);
}

void WeatherSystem::SetWeather(Weather weather) {
    if (weather == current) return;
    current = weather;
    hoursLeft = schedule.NextDurationHours();
}

}  // namespace game
