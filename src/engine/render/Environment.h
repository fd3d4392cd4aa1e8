#pragma once

#include "engine/render/Light.h"
#include "engine/render/resources/Material.h"

namespace engine {

/// The light that comes from all around: from above, from the horizon and from below.
struct AmbientLight {
    Color sky{.5f, .6f, .8f}, equator{.56f, .56f, .53f}, ground{.34f, .32f, .28f};

    static AmbientLight Flat(const Color& color) { return {color, color, color}; }
    void Describe(Fields& fields);
};

/// Haze that thickens evenly from `start` to `end` metres. Its colour is also the horizon's.
struct Fog {
    bool enabled = false;
    Color color{.72f, .8f, .9f};
    float start = 190.f, end = 430.f;

    void Describe(Fields& fields);
};

/// A scene's air and sky. It ends with its scene.
class Environment final : public Component {
public:
    static constexpr int Order = EngineOrder;

    /// The scene's own; a scene without one gets a plain one.
    static Environment& Current();

    AmbientLight ambient;
    Fog fog;
    /// Which way foliage sways; a length of 1 is a light breeze.
    Vec3 wind{.8f, 0.f, .6f};
    std::shared_ptr<Material> sky;
    /// The lights whose discs the sky shows.
    Ref<Light> sun, moon;

    void Describe(Fields& fields) override;
};

}  // namespace engine
