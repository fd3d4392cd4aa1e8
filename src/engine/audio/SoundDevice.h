#pragma once

#include <memory>

#include "base/Result.h"
#include "engine/math/Rotations.h"

struct ALCcontext_struct;

namespace engine {

/// The system's sound output, open for as long as this lives. There is one at a time.
class SoundDevice {
public:
    static base::Result<std::unique_ptr<SoundDevice>> Open();

    explicit SoundDevice(ALCcontext_struct& context) : context(context) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void SetVolume(float volume);
    void PlaceListener(const Vec3& position, const Quat& rotation);

    /// The device's space is right-handed.
    static Vec3 ToDeviceSpace(const Vec3& v) { return {v.x, v.y, -v.z}; }

private:
    // Only the desktop's device has a context of its own to keep.
    [[maybe_unused]] ALCcontext_struct& context;
};

}  // namespace engine
