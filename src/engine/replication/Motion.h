#pragma once

#include <deque>

#include "engine/replication/NetTransform.h"
#include "engine/replication/NetTypes.h"

namespace engine {

/// Where one `NetTransform` is. The rotation is in 16-bit fractions.
struct NetPose {
    Vec3 position{};
    std::int16_t x = 0, y = 0, z = 0, w = 0;
    std::uint8_t teleports = 0;

    bool operator==(const NetPose&) const = default;
    RECORD_FIELDS(position, x, y, z, w, teleports)
};

/// All the transforms of a player's object at one moment of its owner's clock.
struct MotionSample {
    std::uint32_t milliseconds = 0;
    bool resting = false;  // No other follows until something moves.
    std::vector<NetPose> poses;

    RECORD_FIELDS(milliseconds, resting, poses)
};

/// Samples the transforms of this device's object, and plays back those of another's.
class Motion {
public:
    explicit Motion(const Entity& root);

    MotionSample Sample() const;
    /// Once a frame on the owner's device: the sample to send, when one is due.
    std::optional<MotionSample> NextToSend();

    /// Takes any bytes.
    void Receive(std::string_view bytes);
    /// Once a frame on the other devices.
    void Play();

private:
    void Show(const MotionSample& from, const MotionSample& to, float share) const;

    std::vector<Ref<NetTransform>> transforms;

    MotionSample sent;
    double nextSendAt = 0;

    std::deque<MotionSample> samples;
    double transit = 0;  // This device's clock less the owner's, when samples come at their quickest.
    double lag = 0;      // The same for what is shown. It eases after `transit`, so that speed stays even.
};

}  // namespace engine
