/*
 * Works out how strongly a step acts on a spot, as a product of factors from 0 to 1. The distance
 * to the drawn shapes is faded into a first weight, and `FitAt` then cuts it down by height, slope
 * and patches. `MapNoise` serves twice, to make edges wander and to lay out patches, and depends
 * on nothing but its arguments, so equal recipes give equal weights.
 */
#include "bake/terrain/Region.h"

#include "engine/math/Noise.h"

namespace bake {
namespace {

using engine::SmoothStep;
using engine::Vec2;

/// Edges wander in waves this many times as long as they are deep.
constexpr float RoughWavelength = 5.f;
constexpr float SlopeFade = 6.f;
constexpr float HeightFade = 1.f;
constexpr float Far = 1e6f;

// For a slope range of 10 to 30 and a fade of 6, a slope of 20 gives 1, 7 gives .5 and 4 gives 0.
float Within(float value, const Vec2& range, float fade) {
    return SmoothStep(1.f + (value - range.x) / fade) * SmoothStep(1.f + (range.y - value) / fade);
}

/// The value that `MapNoise` stays under on `share` of the ground; it is spread much like a bell.
float NoiseBelow(float share) {
    // Shares of 0 and 1 would make the logarithm infinite. A share of .5 gives 0, and .9 gives
    // about .44.
    share = std::clamp(share, .001f, .999f);
    return .2f * std::log(share / (1.f - share));
}

}  // namespace

float MapNoise(const Vec2& spot, float size, int seed, int octaves) {
    // Each octave is turned against the last, which hides the noise's grid.
    const glm::mat2 finer(1.6f, 1.2f, -1.2f, 1.6f);
    // `finer` doubles lengths as it turns, which the 2 in `2.f * size` undoes for the first
    // octave. Seeds repeat after 64, so 3 and 67 draw the same noise.
    Vec2 place = finer * spot / (2.f * size) + Vec2(17.31f, 41.73f) * static_cast<float>(seed % 64 + 1);
    float sum = 0.f, strength = 2.f;
    for (int octave = 0; octave < octaves; ++octave, place = finer * place, strength *= .45f)
        sum += strength * (engine::PerlinNoise(place.x, place.y) - .5f);
    return sum;
}

void Region::Describe(engine::Fields& fields) {
    fields.Optional("in", in);
    fields.Optional("outside", outside);
    fields.Optional("shift", shift);
    fields.Optional("grow", grow);
    fields.Optional("fade", fade);
    fields.Optional("rough", rough);
    fields.Optional("slope", slope);
    fields.Optional("height", height);
    fields.Optional("patches", patches);
    fields.Optional("soft", soft);
    fields.Optional("seed", seed);
    fields.Expect(fade >= 0.f && rough >= 0.f, "fade and rough cannot be negative");
    fields.Expect(!patches || (patches->x > 0.f && patches->y <= 1.f), "patches are [size in metres, share up to 1]");
}

float Region::WeightAt(const Vec2& spot, const engine::HeightField& field) const {
    float weight = in.empty() ? 1.f : Faded(DistanceTo(in, spot, fade));
    // Here `fade` works outwards from the excluded shapes, so the weight only recovers fully that
    // far away from them.
    if (weight > 0.f && !outside.empty()) weight *= 1.f - Faded(DistanceTo(outside, spot, fade));
    return weight > 0.f ? weight * FitAt(spot, field) : 0.f;
}

float Region::DistanceTo(const Vec2& spot, float reach) const {
    // The larger distance wins, as both conditions must hold: 3 metres inside `in` (-3) and 1
    // metre away from an `outside` shape (-1) gives -1. An empty list counts as endlessly far
    // away.
    return std::max(in.empty() ? -Far : DistanceTo(in, spot, reach), -DistanceTo(outside, spot, reach));
}

float Region::DistanceTo(std::span<const MapShape> shapes, const Vec2& spot, float reach) const {
    float distance = Far;
    // The nearest shape wins, which joins overlapping ones. The reach is widened because `grow`
    // and the noise can still bring a more distant edge close.
    for (const MapShape& shape : shapes)
        distance = std::min(distance, shape.DistanceTo(spot - shift, reach + rough + std::abs(grow)) - grow);
    if (rough == 0.f || std::abs(distance) > reach + rough) return distance;
    return distance + rough * MapNoise(spot, rough * RoughWavelength, seed, 3);
}

float Region::Faded(float distance) const {
    // With a `fade` of 0 one of the first two tests always holds, so the division is never
    // reached.
    return distance <= 0.f ? 1.f : distance >= fade ? 0.f : 1.f - SmoothStep(distance / fade);
}

float Region::FitAt(const Vec2& spot, const engine::HeightField& field) const {
    float fit = height ? Within(field.HeightAt(spot), *height, HeightFade) : 1.f;
    if (fit > 0.f && slope) fit *= Within(field.SlopeAt(spot), *slope, SlopeFade);
    if (fit == 0.f || !patches) return fit;
    // Positive inside a blotch and 0 on its edge, where the result is half. A `soft` of .5 spreads
    // the change over depths from -.5 to .5.
    const float depth = NoiseBelow(patches->y) - MapNoise(spot, patches->x, seed, 3);
    return fit * SmoothStep(.5f + depth / std::max(2.f * soft, .01f));
}

}  // namespace bake
