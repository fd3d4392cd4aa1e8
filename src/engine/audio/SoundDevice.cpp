/*
 * Opens the system's default OpenAL device and moves its listener. The context is made current on
 * opening, because OpenAL's calls act on whichever context is current.
 */
#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

base::Result<std::unique_ptr<SoundDevice>> SoundDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return base::Fail("there is no sound device");
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return base::Fail("the sound device cannot be used");
    }
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>(*context);
}

SoundDevice::~SoundDevice() {
    // The device is asked for while the context still exists, and the context stops being current
    // before it is destroyed, as OpenAL requires.
    ALCdevice* device = alcGetContextsDevice(&context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&context);
    alcCloseDevice(device);
}

void SoundDevice::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void SoundDevice::PlaceListener(const Vec3& position, const Quat& rotation) {
    const Vec3 at = ToDeviceSpace(position);
    // Turned in the engine's space first and flipped after; OpenAL takes forward, then up.
    const Vec3 forward = ToDeviceSpace(rotation * Axis::Forward), up = ToDeviceSpace(rotation * Axis::Up);
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, std::array{forward.x, forward.y, forward.z, up.x, up.y, up.z}.data());
}

}  // namespace engine
