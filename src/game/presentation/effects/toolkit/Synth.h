#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/math/Scalars.h"

/// What the sounds that are made in code have in common.
namespace game::Synth {

inline constexpr int SampleRate = 22050;

inline float Sine(float turns) {
    return std::sin(engine::Tau * turns);
}

/// Asks `wave` for each sample in turn, with the seconds since the start and the share of the clip that has passed.
inline std::shared_ptr<engine::AudioClip> Render(std::string name, int sampleCount,
                                                 const std::function<float(float, float)>& wave) {
    std::vector<float> samples(sampleCount);
    for (float index = 0.f; float& sample : samples) {
        sample = wave(index / SampleRate, index / static_cast<float>(sampleCount));
        ++index;
    }
    return engine::AudioClip::FromSamples(std::move(name), std::move(samples), SampleRate);
}

}  // namespace game::Synth
