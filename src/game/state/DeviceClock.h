#pragma once

#include "core/save/SaveData.h"
#include "engine/platform/WallClock.h"

namespace game {

/// The clock of egg timers. Setting the device's clock back cannot rewind it.
class DeviceClock {
public:
    explicit DeviceClock(core::SaveData& save) : save(save) {}

    base::Ticks UtcNow() const {
        save.lastSeenUtcTicks = std::max(save.lastSeenUtcTicks, engine::WallClock::UtcNow().count());
        return base::Ticks(save.lastSeenUtcTicks);
    }

private:
    core::SaveData& save;
};

}  // namespace game
