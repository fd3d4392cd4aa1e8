/*
 * Starts voices on the `Mixer` service and keeps hold of them, so that later changes to volume and
 * pitch reach what is already playing. `Start` makes both kinds of sound; the voice of the last
 * `Play` is held in `main` and also stands in `sounds` beside the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Shown("playing", Playing());
    fields.Shown("seconds", Seconds());
}

void AudioSource::SetVolume(float value) {
    volume = value;
    // Each sound keeps its share: at a volume of 0.5, a one-shot with a share of 0.4 plays at 0.2.
    for (const Sound& sound : sounds) sound.voice->volume = volume * sound.share;
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    for (const Sound& sound : sounds) sound.voice->pitch = pitch;
}

void AudioSource::Play() {
    // Only the clip's earlier voice ends; one-shots play on. `main` becomes null when the source
    // is disabled.
    if (main) main->playing = false;
    main = Start(clip, 1.f, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float shotVolume) {
    Start(std::move(shot), shotVolume, false);
}

void AudioSource::Stop() {
    for (const Sound& sound : std::exchange(sounds, {})) sound.voice->playing = false;
}

std::shared_ptr<Voice> AudioSource::Start(std::shared_ptr<const AudioClip> played, float share, bool looped) {
    if (!Enabled() || !Owner().ActiveInHierarchy()) return nullptr;
    // Finished voices are swept out here, so the list does not grow with every shot.
    std::erase_if(sounds, [](const Sound& sound) { return !sound.voice->playing; });
    const Voice voice{.clip = std::move(played), .volume = volume * share, .pitch = pitch, .loop = looped};
    sounds.push_back({Service<Mixer>().Play(voice), share});
    return sounds.back().voice;
}

}  // namespace engine
