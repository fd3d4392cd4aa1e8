#include "bake/terrain/GroundPaint.h"

namespace bake {
namespace {

using engine::SmoothStep;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float TexelsPerMetre = 2.56f;
constexpr int SmallestSide = 512;
/// What the deepest shade multiplies the ground by.
constexpr Vec3 ShadeTint{.62f, .72f, .8f};
/// The distance from paving's edge that the map can hold. The terrain's shader has the same number.
constexpr float EdgeReach = 1.f;
/// Over this width one paving turns into another that it lies on.
constexpr float PavingBlend = .3f;
/// How many metres from paving a spot counts as when slope, height or patches rule it out altogether.
constexpr float UnfitDistance = 3.f;

Vec3 Shaded(const Vec3& color, float shade) {
    return color * glm::mix(Vec3(1.f), ShadeTint, shade);
}

}  // namespace

GroundPaint::GroundPaint(std::span<const PaintStep> coats, const engine::HeightField& field)
    : field(field), side(std::max(static_cast<int>(field.size * TexelsPerMetre), SmallestSide)), texels(side * side) {
    for (const PaintStep& step : coats) {
        for (int i = 0; i < side * side; ++i) {
            const Vec2 spot = SpotOf({i % side, i / side});
            step.pave ? Pave(step, spot, texels[i]) : Coat(step, spot, texels[i]);
        }
    }
}

// A coat goes over all that is there, earlier paving too.
void GroundPaint::Coat(const PaintStep& step, const Vec2& spot, Texel& texel) const {
    const float cover = step.region.WeightAt(spot, field) * step.color->a;
    texel.color = glm::mix(texel.color, step.color->Rgb(), cover);
    texel.paving = glm::mix(texel.paving, step.color->Rgb(), cover);
    if (step.glow > 0.f) texel.finish = std::lerp(texel.finish, step.glow, cover);
}

void GroundPaint::Pave(const PaintStep& step, const Vec2& spot, Texel& texel) const {
    float distance = step.region.DistanceTo(spot, PavingReach);
    if (distance >= PavingReach) return;
    if (const float fit = step.region.FitAt(spot, field); fit < 1.f)
        distance = std::max(distance, UnfitDistance * (1.f - 2.f * fit));

    // Beyond the edge, the nearest paving lends its colour, so that filtering never draws in another.
    const float cover = SmoothStep(.5f + (std::max(texel.pavingDistance, 0.f) - distance) / PavingBlend);
    const float halo = step.cobbles ? 1.f : 1.f - SmoothStep(distance / (PavingReach / 2.f));
    texel.paving = glm::mix(texel.paving, step.pave->Rgb(), cover);
    texel.finish = std::lerp(texel.finish, step.cobbles ? -1.f : step.glow, cover * halo);
    texel.pavingDistance = std::min(texel.pavingDistance, distance);
}

float GroundPaint::DistanceToPaving(const Vec2& spot) const {
    const glm::ivec2 at = TexelAt(spot);
    const float distance = texels[at.y * side + at.x].pavingDistance;
    return distance < PavingReach ? distance : field.size;
}

void GroundPaint::Shade(const Vec2& center, float radius) {
    const glm::ivec2 low = TexelAt(center - radius), high = TexelAt(center + radius);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            float& shade = texels[y * side + x].shade;
            shade += (1.f - shade) * .7f * SmoothStep(1.f - glm::distance(SpotOf({x, y}), center) / radius);
        }
    }
}

engine::LandFile::Map GroundPaint::Colors() const {
    return MakeMap(side,
                   [&](int i) { return Vec4(Shaded(texels[i].color, texels[i].shade), .5f + texels[i].finish / 2.f); });
}

engine::LandFile::Map GroundPaint::Paving() const {
    return MakeMap(side, [&](int i) {
        return Vec4(Shaded(texels[i].paving, texels[i].shade / 2.f),
                    .5f - texels[i].pavingDistance / (2.f * EdgeReach));
    });
}

Vec2 GroundPaint::SpotOf(const glm::ivec2& texel) const {
    return ((Vec2(texel) + .5f) / static_cast<float>(side) - .5f) * field.size;
}

glm::ivec2 GroundPaint::TexelAt(const Vec2& spot) const {
    return glm::clamp(glm::ivec2((spot / field.size + .5f) * static_cast<float>(side)), 0, side - 1);
}

engine::LandFile::Map MakeMap(int side, const std::function<Vec4(int)>& pixel) {
    engine::LandFile::Map map{side, {}};
    for (int i = 0; i < side * side; ++i) {
        const Vec4 color = pixel(i);
        const engine::PackedColor packed = engine::Pack({color.r, color.g, color.b, color.a});
        map.bytes.insert(map.bytes.end(), {packed.r, packed.g, packed.b, packed.a});
    }
    return map;
}

}  // namespace bake
