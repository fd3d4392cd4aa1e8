#pragma once

#include "bake/terrain/LandRecipe.h"
#include "engine/terrain/LandFile.h"

namespace bake {

/// A land's colours: soft coats, and over them paving, whose edge is kept as a distance and so stays crisp.
class GroundPaint {
public:
    GroundPaint(std::span<const PaintStep> coats, const engine::HeightField& field);

    /// Negative on paving; no more than a few metres either way.
    float DistanceToPaving(const engine::Vec2& spot) const;
    /// Darkens the ground under something that stands there.
    void Shade(const engine::Vec2& center, float radius);

    engine::LandFile::Map Colors() const;
    engine::LandFile::Map Paving() const;

private:
    /// How far from paving its distance is known.
    static constexpr float PavingReach = 4.f;

    struct Texel {
        engine::Vec3 color{.5f};
        engine::Vec3 paving{.5f};
        float pavingDistance = PavingReach;
        /// Up to 1 for glow, down to -1 for cobbles.
        float finish = 0.f;
        float shade = 0.f;
    };

    void Coat(const PaintStep& step, const engine::Vec2& spot, Texel& texel) const;
    void Pave(const PaintStep& step, const engine::Vec2& spot, Texel& texel) const;
    engine::Vec2 SpotOf(const glm::ivec2& texel) const;
    glm::ivec2 TexelAt(const engine::Vec2& spot) const;

    const engine::HeightField& field;
    int side;
    std::vector<Texel> texels;
};

/// `pixel` gives the colour at each index, row by row.
engine::LandFile::Map MakeMap(int side, const std::function<engine::Vec4(int)>& pixel);

}  // namespace bake
