#pragma once

#include "engine/replication/NetTypes.h"

namespace game {

/// A wild monster's number, which is the same on every device of a map.
using MobId = std::uint16_t;

/// How a wild monster stands on the device that runs it. 21 bytes.
struct MobState {
    static constexpr std::uint8_t Alive = 1, Capturing = 2;

    MobId id = 0;
    engine::Vec3 pos{0.f};
    std::int16_t yaw = 0;
    std::int32_t hp = 0;
    std::uint8_t flags = 0;

    RECORD_FIELDS(id, pos, yaw, hp, flags)
};

}  // namespace game
