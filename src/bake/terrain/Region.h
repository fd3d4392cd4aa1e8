#pragma once

#include "bake/terrain/MapShape.h"
#include "engine/terrain/HeightField.h"

namespace bake {

/// From about -1 to 1, with features `size` metres across and finer ones on top. Each seed gives other noise.
float MapNoise(const engine::Vec2& spot, float size, int seed, int octaves = 2);

/// Where a step of a land recipe takes effect. All that is given must hold; with nothing given, it is everywhere.
struct Region {
    void Describe(engine::Fields& fields);

    /// From 0 to 1.
    float WeightAt(const engine::Vec2& spot, const engine::HeightField& field) const;
    /// To the edge that `in` and `outside` draw: negative inside, and only rough beyond `reach`.
    float DistanceTo(const engine::Vec2& spot, float reach) const;
    /// The same for one shape alone.
    float DistanceTo(std::span<const MapShape> shapes, const engine::Vec2& spot, float reach) const;
    /// 1 at `distance` 0, and 0 from `fade` on.
    float Faded(float distance) const;
    /// What slope, height and patches alone allow, from 0 to 1.
    float FitAt(const engine::Vec2& spot, const engine::HeightField& field) const;

    OneOrMore<MapShape> in, outside;
    engine::Vec2 shift{};
    /// Metres added round every shape.
    float grow = 0.f;
    /// The metres beyond a shape's edge over which the weight changes.
    float fade = 0.f;
    /// How far edges wander, in metres.
    float rough = 0.f;
    /// Least and most.
    std::optional<engine::Vec2> slope, height;
    /// Blotches: their size in metres, and the share of the ground that they cover.
    std::optional<engine::Vec2> patches;
    /// How gradual a blotch's edge is, from 0 to 1.
    float soft = .5f;
    int seed = 0;
};

}  // namespace bake
