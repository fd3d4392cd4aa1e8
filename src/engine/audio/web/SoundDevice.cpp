// The sound output of the web build: the page's.
#include "engine/audio/SoundDevice.h"

#include "engine/platform/web/PageSound.h"

/// The page has one sound output, which it opens and closes itself.
struct ALCcontext_struct {};

namespace engine {
namespace {

ALCcontext_struct pageSound;

}  // namespace

base::Result<std::unique_ptr<SoundDevice>> SoundDevice::Open() {
    if (!PageSound::Open()) return base::Fail("there is no sound device");
    return std::make_unique<SoundDevice>(pageSound);
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetVolume(float volume) {
    PageSound::SetVolume(volume);
}

void SoundDevice::PlaceListener(const Vec3& position, const Quat& rotation) {
    PageSound::PlaceListener(ToDeviceSpace(position), ToDeviceSpace(rotation * Axis::Forward),
                             ToDeviceSpace(rotation * Axis::Up));
}

}  // namespace engine
