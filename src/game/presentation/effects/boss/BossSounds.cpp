/*
 * Synthesizes the boss sounds from oscillators and filtered noise, and keeps each clip once it is
 * made. Clip looks up the recipe of a sound and has its wave function called for every sample,
 * with a Voice that carries phase and filter state along. Gliding pitches go through
 * Voice::Advance, which adds up the phase so that the wave stays unbroken; steady ones are mostly
 * taken straight from the time.
 */
#include "game/presentation/effects/boss/BossSounds.h"

#include "game/Prelude.h"
#include "game/presentation/effects/toolkit/Synth.h"

namespace game {
namespace {

using std::exp;
using Synth::Sine;

// The length of the fade at the end of every clip.
constexpr float TailSamples = 220.f;

/// What a sound carries from one sample to the next.
struct Voice {
    /// Moves the oscillator on by one sample, and answers with its phase in turns.
    float Advance(float hertz) { return phase += hertz / Synth::SampleRate; }
    // Reads the phase that Advance left, so Advance comes first. The phase itself is not wrapped,
    // because Roar and Death also take the sine of half of it, which would jump at each wrap.
    float Saw() const { return 2.f * std::fmod(phase, 1.f) - 1.f; }

    /// White noise through a low pass: the lower `openness`, the duller.
    float Noise(float openness) {
        seed = seed * 1664525 + 1013904223;
        // Takes the middle bits, as the lowest ones of such a generator repeat soon, and maps them
        // to -1 up to just below 1.
        const float white = static_cast<float>(seed >> 8 & 0xFFFF) / 32768.f - 1.f;
        return lowPass += openness * (white - lowPass);
    }

    // Refers to the seed in BossSounds, so the noise runs on from clip to clip and depends on the
    // order in which they are made.
    std::uint32_t& seed;
    float phase = 0.f, lowPass = 0.f, lowerPass = 0.f;
};

float Env(float k, float attack, float release) {
    return Clamp01(k / attack) * Clamp01((1.f - k) / release);
}

// In each of these `t` is the seconds since the start, and `k` the share of the sound that has passed.

float Roar(Voice& voice, float t, float k) {
    const float phase = voice.Advance(115 - 50 * k);
    const float growl = 1.5f * voice.Noise(.1f) + .45f * voice.Saw() + .35f * Sine(phase / 2);
    return .75f * (1 + .35f * Sine(26 * t)) * Env(k, .08f, .5f) * growl;
}

float Windup(Voice& voice, float t, float k) {
    // Climbs from 140 to 570 Hz, most of it late: halfway through it is still below 250.
    const float phase = voice.Advance(140 + 430 * k * k);
    const float whine = .45f * Sine(phase) + .12f * voice.Saw() + .25f * voice.Noise(.2f);
    return .8f * (.75f + .25f * Sine(38 * t)) * Env(k, .12f, .15f) * whine;
}

float Slam(Voice& voice, float t, float k) {
    return exp(-4.5f * t) * Sine(voice.Advance(78 * (1 - .65f * k))) + 1.2f * exp(-13 * t) * voice.Noise(.18f);
}

float Whoosh(Voice& voice, float, float k) {
    // The filter opens towards the middle and closes again, which gives the sense of something
    // passing.
    const float swell = std::sin(Pi * k), openness = .3f * swell + .04f;
    const float noise = voice.Noise(openness);
    // A second low pass; subtracting it from the first leaves only a band of the noise.
    voice.lowerPass += openness * (noise - voice.lowerPass);
    return 5 * std::pow(swell, 1.4f) * (noise - voice.lowerPass);
}

float Charge(Voice& voice, float, float k) {
    const float rumble = 1.6f * voice.Noise(.05f + .25f * k) + .55f * Sine(voice.Advance(52 + 20 * k));
    // Swells nearly to the end, then drops to silence over the last 15 percent.
    return .8f * std::pow(k, .7f) * Clamp01((1 - k) / .15f) * rumble;
}

float Shock(Voice& voice, float t, float) {
    return exp(-3.2f * t) * Sine(voice.Advance(44 + 150 * exp(-4 * t))) + .9f * exp(-10 * t) * voice.Noise(.15f);
}

float Orb(Voice& voice, float, float k) {
    const float phase = voice.Advance(520 + 900 * k);
    return (1 - k) * (1 - k) * (.5f * Sine(phase) + .15f * Sine(2 * phase));
}

float Stagger(Voice& voice, float t, float) {
    const float fall = .5f * exp(-5 * t) * Sine(voice.Advance(120 + 780 * exp(-4 * t)));
    // The two pitches are in no simple ratio, which makes the ring sound metallic.
    const float ring = .12f * exp(-9 * t) * (Sine(1400 * t) + Sine(2090 * t));
    return .9f * exp(-28 * t) * voice.Noise(.6f) + fall + ring;
}

float Phase(Voice& voice, float t, float k) {
    // The factor grows while the time does, so the pitch rises twice as fast as the factor: it
    // ends an octave up, at 220 Hz for the lowest note.
    const float rising = (1 + .5f * k) * t;
    const float chord =
        Sine(110 * rising) + .8f * Sine(165.6f * rising) + .7f * Sine(221 * rising) + .35f * Sine(332 * rising);
    return Env(k, .45f, .3f) * (.22f * chord + .8f * k * voice.Noise(.08f));
}

float DoomWarn(Voice& voice, float t, float k) {
    // The sixth power narrows the sine to short beats. Its negative half is cut off first, as an
    // even power would turn it into extra beats.
    const float heartbeat = .5f * Sine(60 * t) * std::pow(std::max(0.f, Sine((1.2f + 2 * k) * t)), 6.f);
    // 48 and 49.7 Hz drift against each other, a slow throb of 1.7 times a second.
    const float drone = .5f * Sine(48 * t) + .4f * Sine(49.7f * t) + .25f * Sine(72 * t);
    const float wobble = .55f + .45f * Sine((1.6f + 4.5f * k) * t);
    const float siren = .12f * k * k * Sine(voice.Advance(300 + 700 * k * k));
    return Env(k, .08f, .04f) * (heartbeat + drone * wobble + 1.3f * k * voice.Noise(.04f) + siren);
}

float DoomHit(Voice& voice, float t, float) {
    const float boom = 1.1f * exp(-1.5f * t) * Sine(voice.Advance(34 + 30 * exp(-3 * t)));
    return boom + exp(-5 * t) * voice.Noise(.12f) + .35f * exp(-30 * t) * Sine(1800 * t);
}

float Death(Voice& voice, float t, float k) {
    // Sinks from 120 to 36 Hz, with a vibrato of 6 Hz either way.
    const float phase = voice.Advance(120 * (1 - .7f * k) + 6 * Sine(6 * t));
    return .8f * Env(k, .1f, .7f) * (.4f * Sine(phase / 2) + 1.2f * voice.Noise(.07f) + .4f * voice.Saw());
}

float Hit(Voice& voice, float t, float k) {
    return .9f * exp(-16 * t) * Sine(voice.Advance(240 * (1 - .6f * k)));
}

float Perfect(Voice&, float t, float) {
    return .3f * exp(-6 * t) * (Sine(880 * t) + .7f * Sine(1318 * t) + .4f * Sine(1760 * t));
}

struct Sound {
    const char* name;
    int milliseconds;
    float (*wave)(Voice&, float, float);
};

/// In the order of `BossSound`.
constexpr Sound Sounds[] = {
    {"roar", 1500, Roar},    {"windup", 900, Windup},       {"slam", 800, Slam},         {"whoosh", 600, Whoosh},
    {"charge", 850, Charge}, {"shock", 1000, Shock},        {"orb", 300, Orb},           {"stagger", 1000, Stagger},
    {"phase", 2400, Phase},  {"doom_warn", 3400, DoomWarn}, {"doom_hit", 2200, DoomHit}, {"death", 2800, Death},
    {"hit", 220, Hit},       {"perfect", 700, Perfect},
};

}  // namespace

const std::shared_ptr<engine::AudioClip>& BossSounds::Clip(BossSound sound) {
    auto& clip = clips[sound];
    if (clip) return clip;

    const Sound& recipe = Sounds[std::to_underlying(sound)];
    // Multiplies first: in whole numbers, 220 / 1000 would already be 0.
    const int samples = recipe.milliseconds * Synth::SampleRate / 1000;
    // Phase and filters start from zero for each clip; only the noise seed carries on.
    Voice voice{noiseSeed};
    return clip = Synth::Render(recipe.name, samples, [&](float t, float k) {
               // The mixes can exceed full scale, Slam for one, so they are clamped. The factor
               // after it is the number of samples left over 220: with 110 to go, the sound is at
               // half, and it ends without a click.
               return std::clamp(recipe.wave(voice, t, k), -1.f, 1.f) *
                      Clamp01((1.f - k) * static_cast<float>(samples) / TailSamples);
           });
}

void BossSounds::Prewarm() {
    // Renders the sounds not yet made, so that their first use need not wait for it.
    for (std::size_t sound = 0; sound < std::size(Sounds); ++sound) Clip(static_cast<BossSound>(sound));
}

}  // namespace game
