/*
 * Synthesises three bell phrases as sample buffers and plays the one that the enum value picks.
 * The clips are built together when the Chimes service is made, so a later call to PlayChime just
 * looks one up and hands it to GameAudio.
 */
#include "game/story/staging/StoryChimes.h"

#include "game/presentation/effects/toolkit/Synth.h"
#include "game/world/audio/GameAudio.h"

namespace game {
namespace {

constexpr float Rate = 44100.f;

std::shared_ptr<engine::AudioClip> MakeChime(std::initializer_list<float> frequencies, float seconds, float spread) {
    std::vector<float> samples(base::RoundToInt(seconds * Rate));
    for (float note = 0.f; const float frequency : frequencies) {
        // Each note starts `spread` seconds after the one before and rings to the buffer's end, so
        // notes overlap and add up. With .16 the third note starts at sample 14112. The last start
        // must lie inside the buffer, or subspan is out of range.
        const auto ringing = std::span(samples).subspan(base::RoundToInt(note++ * spread * Rate));
        for (float index = 0.f; float& sample : ringing) {
            const float t = index++ / Rate;
            sample += .18f * std::exp(-2.4f * t) * std::min(1.f, 60.f * t) *
                      (Synth::Sine(frequency * t) + .35f * Synth::Sine(2.f * frequency * t));
        }
    }
    return engine::AudioClip::FromSamples("chime", std::move(samples), static_cast<int>(Rate));
}

struct Chimes {
    // Indexed by the value of Chime, so the order must match Soft, Rise, Burst.
    std::array<std::shared_ptr<engine::AudioClip>, 3> clips{
        MakeChime({523.25f, 783.99f, 1046.5f}, 2.4f, .16f),
        MakeChime({392.f, 523.25f, 659.25f, 783.99f, 1046.5f}, 2.8f, .2f),
        MakeChime({523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f}, 2.2f, .06f),
    };
};

}  // namespace

void PlayChime(Chime chime, float volume) {
    GameAudio::PlaySfx(Service<Chimes>().clips[std::to_underlying(chime)], volume);
}

}  // namespace game
