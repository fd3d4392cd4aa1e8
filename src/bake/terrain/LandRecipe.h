#pragma once

#include "bake/terrain/Region.h"

namespace engine {
class Material;
class Model;
}  // namespace engine

namespace bake {

/// One change to the ground's height.
struct ShapingStep {
    void Describe(engine::Fields& fields);

    Region region;
    std::optional<float> raise;
    /// Height and size, in metres.
    std::optional<engine::Vec2> noise, ridges;
    /// The height of each step.
    std::optional<float> terraces;
    /// The length along its paths over which the ground is evened out.
    std::optional<float> road;
    /// At the start and the end of a path; alone it flattens, and with `pool` it is the surface's.
    std::optional<engine::Vec2> level;
    std::string pool;
    std::shared_ptr<engine::Material> material;
    float depth = 1.5f;
};

/// One coat of paint.
struct PaintStep {
    void Describe(engine::Fields& fields);

    Region region;
    std::optional<engine::Color> color, pave;
    float glow = 0.f;
    bool cobbles = false;
};

/// Where the copies of some models stand, and how they vary.
struct ScatterRule {
    void Describe(engine::Fields& fields);

    OneOrMore<std::shared_ptr<engine::Model>> models;
    Region region;
    float spacing = 0.f;
    OneOrMore<MapShape> along;
    /// To the right of the line.
    OneOrMore<float> offsets;
    /// x, z, and perhaps yaw and scale.
    std::vector<std::vector<float>> at;

    engine::Vec2 scale{1.f};
    OneOrMore<engine::Color> tints;
    std::optional<float> yaw;
    /// How far it tilts with the ground, from 0 to 1.
    float lean = 0.f;
    float sink = 0.f;
    /// Metres kept from paving, pools and earlier trunks; negative lets it stand on them.
    float clear = .3f;
    bool afloat = false;

    /// Radii at scale 1: of what is solid, and of the shade painted under it.
    float trunk = 0.f, shade = 0.f;
    float trunkHeight = 3.f;
    float distance = 250.f;
    bool shadows = true;
};

/// A file of "terrain/".
struct LandRecipe {
    void Describe(engine::Fields& fields);

    float size = 0.f;
    std::vector<ShapingStep> shape;
    std::vector<PaintStep> paint;
    std::vector<Region> barred;
    std::vector<ScatterRule> scatter;
};

}  // namespace bake
