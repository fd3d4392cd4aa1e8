#pragma once

#include <vector>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, and any number of one-shots over it, heard alike everywhere. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    static constexpr int Order = EngineOrder;

    void Describe(Fields& fields) override;
    void OnDisable() override { Stop(); }

    /// These two count from the next `Play`.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume; }
    /// These two act on all that the source is playing.
    void SetVolume(float value);
    void SetPitch(float value);

    /// Starts `clip` from its beginning.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float shotVolume = 1.f);
    /// The one-shots too.
    void Stop();

    /// Whether `clip` is playing, and how far into it the source is.
    bool Playing() const { return main && main->playing; }
    double Seconds() const { return Playing() ? main->seconds : 0; }

private:
    struct Sound {
        std::shared_ptr<Voice> voice;
        float share;
    };

    std::shared_ptr<Voice> Start(std::shared_ptr<const AudioClip> played, float share, bool looped);

    float volume = 1.f, pitch = 1.f;
    std::shared_ptr<Voice> main;
    std::vector<Sound> sounds;
};

}  // namespace engine
