#pragma once

#include <cstdint>
#include <string>

namespace core {

enum class DayPhase { Night, Dawn, Morning, Noon, Afternoon, Evening, Dusk };
enum class Weather { Clear, Cloudy, Rain, Storm, Fog, PetalBreeze };

/// The arithmetic of the world's 24-hour clock.
struct WorldTime {
    static constexpr float HoursPerDay = 24;

    static float Wrap(float hours);
    static DayPhase PhaseOf(float hours);

    /// 0 at 6:00 and 18:00, 1 at noon, -1 at midnight.
    static float SunHeight(float hours);
    static float Daylight(float hours);
    static float GoldenHour(float hours);

    static float Advance(float hours, float realSeconds, float dayLengthMinutes);

    /// Game hours since 1970, which every device works out alike.
    static double SharedTotalHours(std::int64_t unixMs, float dayLengthMinutes);
    static float SharedHour(std::int64_t unixMs, float dayLengthMinutes);

    /// "HH:mm"
    static std::string Format(float hours);

    /// The name in the current language.
    static std::string ThaiName(DayPhase phase);
    static std::string ThaiName(Weather weather);
};

}  // namespace core
