/*
 * Stateless functions on an hour of the day, most of which pass it through `Wrap` and so take
 * negative hours or hours past 24. The shared clock derives its hour from Unix time alone, with no
 * stored state.
 */
#include "core/world/WorldTime.h"

#include <numbers>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "core/Loc.h"

namespace core {
namespace {

// Each end is exclusive and the ends must rise, since the first one above the hour wins: 5.0 is
// already Dawn. From 20.5 on none matches, and it is Night again.
constexpr std::pair<float, DayPhase> PhaseEnds[] = {
    {5, DayPhase::Night},      {7, DayPhase::Dawn},     {11, DayPhase::Morning}, {14, DayPhase::Noon},
    {17, DayPhase::Afternoon}, {19, DayPhase::Evening}, {20.5f, DayPhase::Dusk},
};

}  // namespace

float WorldTime::Wrap(float hours) {
    const float rest = std::fmod(hours, HoursPerDay);
    // A tiny negative rest rounds up to a whole day, hence the second remainder.
    return rest < 0 ? std::fmod(rest + HoursPerDay, HoursPerDay) : rest;
}

DayPhase WorldTime::PhaseOf(float hours) {
    for (const auto& [end, phase] : PhaseEnds) {
        if (Wrap(hours) < end) return phase;
    }
    return DayPhase::Night;
}

float WorldTime::SunHeight(float hours) {
    return static_cast<float>(std::sin((Wrap(hours) - 6) / 12 * std::numbers::pi));
}

float WorldTime::Daylight(float hours) {
    // Rises smoothly from 0 at a sun height of -0.12 to 1 at 0.30, so some light remains just
    // after sunset.
    const float d = std::clamp((SunHeight(hours) + 0.12f) / 0.42f, 0.f, 1.f);
    return d * d * (3 - 2 * d);
}

float WorldTime::GoldenHour(float hours) {
    // Peaks at a sun height of 0.12 and fades to 0 at -0.20 and 0.44.
    return std::clamp(1 - std::abs(SunHeight(hours) - 0.12f) / 0.32f, 0.f, 1.f);
}

float WorldTime::Advance(float hours, float realSeconds, float dayLengthMinutes) {
    // With a day of 24 minutes, 60 real seconds add one hour. A length of 0 or less stops the
    // clock.
    return Wrap(dayLengthMinutes > 0 ? hours + HoursPerDay / (dayLengthMinutes * 60) * realSeconds : hours);
}

double WorldTime::SharedTotalHours(std::int64_t unixMs, float dayLengthMinutes) {
    return dayLengthMinutes > 0 ? static_cast<double>(unixMs) / (dayLengthMinutes * 60'000. / HoursPerDay) : 0;
}

float WorldTime::SharedHour(std::int64_t unixMs, float dayLengthMinutes) {
    // The remainder is taken in double, because near 28 million hours neighbouring floats lie two
    // hours apart.
    return Wrap(static_cast<float>(std::fmod(SharedTotalHours(unixMs, dayLengthMinutes), double{HoursPerDay})));
}

std::string WorldTime::Format(float hours) {
    const float wrapped = Wrap(hours);
    // Minutes are cut, not rounded: 20.5 gives 1230, shown as 20:30.
    const int minutes = base::Truncate(wrapped) * 60 + base::Truncate((wrapped - std::trunc(wrapped)) * 60);
    return fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
}

std::string WorldTime::ThaiName(DayPhase phase) {
    switch (phase) {
        case DayPhase::Dawn: return Loc::T("รุ่งอรุณ", "Dawn");
        case DayPhase::Morning: return Loc::T("เช้า", "Morning");
        case DayPhase::Noon: return Loc::T("กลางวัน", "Noon");
        case DayPhase::Afternoon: return Loc::T("บ่าย", "Afternoon");
        case DayPhase::Evening: return Loc::T("เย็น", "Evening");
        case DayPhase::Dusk: return Loc::T("พลบค่ำ", "Dusk");
        default: return Loc::T("กลางคืน", "Night");
    }
}

std::string WorldTime::ThaiName(Weather weather) {
    switch (weather) {
        case Weather::Cloudy: return Loc::T("มีเมฆ", "Cloudy");
        case Weather::Rain: return Loc::T("ฝนตก", "Rain");
        case Weather::Storm: return Loc::T("พายุ", "Storm");
        case Weather::Fog: return Loc::T("หมอก", "Fog");
        case Weather::PetalBreeze: return Loc::T("สายลมแสงละออง", "Glow dust breeze");
        default: return Loc::T("แจ่มใส", "Clear");
    }
}

}  // namespace core
