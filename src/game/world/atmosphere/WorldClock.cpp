/*
 * Keeps the scene's hour, either read afresh from the wall clock each frame or advanced from the
 * last hour by the frame's time. Pausing or holding freezes it.
 */
#include "game/world/atmosphere/WorldClock.h"

#include "engine/platform/WallClock.h"

namespace game {
namespace {

using core::WorldTime;

std::int64_t NowMs() {
    return base::UnixMilliseconds(engine::WallClock::UtcNow());
}

}  // namespace

TIRVAST_COMPONENT(WorldClock);

void WorldClock::Describe(Fields& fields) {
    fields.Optional("shared", shared);
    fields.Optional("paused", paused);
    fields.Optional("startHour", startHour);
    fields.Optional("dayLengthMinutes", dayLengthMinutes);
    fields.Shown("hours", hours);
}

void WorldClock::OnCreate() {
    instance = this;
    hours = shared ? WorldTime::SharedHour(NowMs(), dayLengthMinutes) : WorldTime::Wrap(startHour);
}

void WorldClock::OnFrame() {
    if (paused || held) return;
    // After a pause or a hold, a shared clock jumps to the wall clock's hour, while any other goes
    // on from where it stood.
    hours = shared ? WorldTime::SharedHour(NowMs(), dayLengthMinutes)
                   : WorldTime::Advance(hours, Time::Delta(), dayLengthMinutes);
}

// Reads the wall clock even while the hour is paused or held.
double WorldClock::SharedTotalHours() const {
    return WorldTime::SharedTotalHours(NowMs(), dayLengthMinutes);
}

void WorldClock::Hold(float hour) {
    held = true;
    hours = WorldTime::Wrap(hour);
}

}  // namespace game
