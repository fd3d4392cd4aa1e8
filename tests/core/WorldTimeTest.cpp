/*
 * Checks the game's clock and its weather. Hours are wrapped into the range from 0 up to but not
 * including 24, and phases, light and the shared hour follow from that. The weather is drawn from
 * a hash of the slot number, so equal slots give equal weather.
 */
#include <gtest/gtest.h>

#include "core/world/WeatherSchedule.h"

namespace core {
namespace {

TEST(WorldTime, WrapsAndKeepsItsPhases) {
    EXPECT_EQ(WorldTime::Wrap(-1), 23);
    EXPECT_EQ(WorldTime::Wrap(49.5f), 1.5f);
    // Adding 24 to so small a negative number rounds to exactly 24 in float, which lies outside
    // the range.
    EXPECT_LT(WorldTime::Wrap(-1e-9f), 24);
    EXPECT_EQ(WorldTime::PhaseOf(4.99f), DayPhase::Night);
    EXPECT_EQ(WorldTime::PhaseOf(5), DayPhase::Dawn);
    EXPECT_EQ(WorldTime::PhaseOf(20.49f), DayPhase::Dusk);
    EXPECT_EQ(WorldTime::PhaseOf(20.5f), DayPhase::Night);
    // Minutes are cut off, not rounded, or this would read 24:00.
    EXPECT_EQ(WorldTime::Format(23.9999f), "23:59");
    EXPECT_EQ(WorldTime::Format(-0.5f), "23:30");
    EXPECT_NEAR(WorldTime::Daylight(6), 0.19825, 1e-4);
    EXPECT_EQ(std::tuple(WorldTime::SunHeight(0), WorldTime::SunHeight(12)), std::tuple(-1.f, 1.f));
    EXPECT_EQ(std::tuple(WorldTime::GoldenHour(12), WorldTime::GoldenHour(0)), std::tuple(0.f, 0.f));
    EXPECT_NEAR(WorldTime::GoldenHour(6), 1 - 0.12 / 0.32, 1e-6);
    // A day of 24 real minutes moves one hour per 60 seconds. A length of 0 stops the clock
    // instead of dividing by zero.
    EXPECT_FLOAT_EQ(WorldTime::Advance(10, 60, 24), 11);
    EXPECT_EQ(WorldTime::Advance(10, 60, 0), 10);
    // 1,250,000 whole days of 1,440,000 ms drop out and 90,000 ms remain, or 1.5 hours. The
    // remainder must be taken before going to float, which is far too coarse at this size.
    EXPECT_EQ(WorldTime::SharedHour(1'440'000LL * 1'250'000 + 90'000, 24), 1.5f);
}

TEST(WeatherSchedule, FollowsItsWeightsAndNeverRepeats) {
    EXPECT_EQ(WeatherSchedule::Pick(0, DayPhase::Noon), Weather::Clear);
    // Every device and the server must draw the same number for a slot.
    EXPECT_EQ(WeatherSchedule::Hash01(1), 5'388'048 * 0x1p-24);
    EXPECT_EQ(WeatherSchedule::Hash01(12'345), 3'152'617 * 0x1p-24);
    int rainy = 0;
    for (int slot = 0; slot < 10'000; ++slot) rainy += WeatherSchedule::Pick(slot, DayPhase::Noon) == Weather::Rain;
    // 14% of the slots, with room for a little over three standard deviations.
    EXPECT_NEAR(rainy, 1400, 120);

    WeatherSchedule schedule(3);
    for (int i = 0; i < 200; ++i) {
        ASSERT_NE(schedule.Next(Weather::Clear, DayPhase::Night), Weather::Clear);
        ASSERT_NEAR(schedule.NextDurationHours(), 4, 2);
    }
}

}  // namespace
}  // namespace core
