/*
 * Shapes interleaved samples and encodes them. `WrapAround` and `EndAt` settle the length in their
 * own ways, `Level` then brings the samples to the shared loudness and under the ceiling, and
 * `ToOgg` relies on that range when it converts them to 16 bits.
 */
#include "bake/music/Recording.h"

#include "bake/music/Workbench.h"
#include "engine/math/Scalars.h"

namespace bake {
namespace {

/// Root mean square: -20 dB, which leaves room for the effects.
constexpr float Loudness = .1f;
constexpr float Silence = 1e-5f;
/// Peaks above the knee are rounded off under the ceiling, which leaves the encoder room to overshoot.
constexpr float Knee = .6f, Ceiling = .85f;
constexpr float FadeSeconds = .8f;

// Bends the curve smoothly from the knee on and keeps the sign. A sample of 1.0 is .4 over with
// .25 of room, so it becomes .6 + .25 * tanh(1.6), about .83.
float Limited(float sample) {
    const float over = std::abs(sample) - Knee, room = Ceiling - Knee;
    return over <= 0.f ? sample : std::copysign(Knee + room * std::tanh(over / room), sample);
}

}  // namespace

void Recording::WrapAround(std::size_t frames) {
    const std::size_t kept = frames * Channels;
    // A tail longer than the loop goes round several times. `kept` is even, so left stays on left;
    // it must not be zero when there are samples.
    for (std::size_t i = kept; i < samples.size(); ++i) samples[i % kept] += samples[i];
    samples.resize(kept);
}

void Recording::EndAt(double seconds) {
    samples.resize(std::lround(seconds * SampleRate) * Channels);
    // The frames left count down to 1 at the end, so only the last .8 seconds are turned down.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= engine::SmoothStep(static_cast<float>(Frames() - i / Channels) / SampleRate / FadeSeconds);
}

bool Recording::Level() {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    const auto loudness = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    // Written as a negation so that NaN, which an empty recording yields from 0 / 0, counts as
    // silent too.
    if (!(loudness > Silence)) return false;
    for (float& sample : samples) sample = Limited(sample * (Loudness / loudness));
    return true;
}

std::string Recording::ToOgg() const {
    std::vector<std::int16_t> whole;
    whole.reserve(samples.size());
    for (const float sample : samples) whole.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));

    const Workbench bench;
    bench.Write("sound.raw", {reinterpret_cast<const char*>(whole.data()), std::span(whole).size_bytes()});
    // The fixed serial number replaces the random one that oggenc would choose, which would make
    // the bytes differ each time.
    bench.Run({"oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", fmt::format("--raw-rate={}", SampleRate),
               fmt::format("--raw-chan={}", Channels), "--output=sound.ogg", "sound.raw"});
    return bench.Read("sound.ogg");
}

}  // namespace bake
