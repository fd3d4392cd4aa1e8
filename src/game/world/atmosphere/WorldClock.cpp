#include "game/world/atmosphere/WorldClock.h"

#include "engine/platform/WallClock.h"

namespace game {
namespace {

using core::WorldTime;

constexpr float DayLengthMinutes = 24.f;

std::int64_t NowMs() {
    return base::UnixMilliseconds(engine::WallClock::UtcNow());
}

}  // namespace

TIRVAST_COMPONENT(WorldClock);

void WorldClock::Describe(Fields& fields) {
    fields.Optional("shared", shared);
    fields.Optional("paused", paused);
    fields.Optional("startHour", startHour);
    fields.Shown("hours", hours);
}

void WorldClock::OnCreate() {
    instance = this;
    hours = shared ? WorldTime::SharedHour(NowMs(), DayLengthMinutes) : WorldTime::Wrap(startHour);
}

void WorldClock::OnFrame() {
    if (paused || held) return;
    hours = shared ? WorldTime::SharedHour(NowMs(), DayLengthMinutes)
                   : WorldTime::Advance(hours, Time::Delta(), DayLengthMinutes);
}

double WorldClock::SharedTotalHours() const {
    return WorldTime::SharedTotalHours(NowMs(), DayLengthMinutes);
}

void WorldClock::Hold(float hour) {
    held = true;
    hours = WorldTime::Wrap(hour);
}

}  // namespace game
