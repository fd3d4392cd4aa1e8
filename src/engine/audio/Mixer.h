#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/audio/Voice.h"

namespace engine {

class SoundDevice;

/// The service that plays every voice, on real time, and hears from the main camera. Until a device is open it is
/// silent, but voices play, loop and end all the same.
class Mixer {
public:
    Mixer();
    ~Mixer();

    /// Without a sound device it warns and stays silent.
    void OpenDevice();

    std::shared_ptr<Voice> Play(Voice voice);
    /// Plays a clip once from a point of the world.
    void PlayAt(std::shared_ptr<const AudioClip> clip, const Vec3& place, float volume);

    /// The voices that are playing, the oldest first.
    std::vector<Voice> Playing() const;

    /// Scales everything that is heard.
    float listenerVolume = 1.f;

private:
    struct Channel;

    void Step();
    void Advance(Channel& channel);

    std::unique_ptr<SoundDevice> device;
    std::vector<Channel> channels;
    base::Subscription stepping;
};

}  // namespace engine
