#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

/// A square of the world, as seen from above with north up.
struct MapArea {
    /// World x and z.
    Vec2 center{};
    /// Metres across.
    float size = 0.f;

    /// From 0 to 1 inside it.
    Vec2 ShareOf(const Vec3& point) const { return (Vec2(point.x, point.z) - center) / size + .5f; }
    Vec2 PointAt(Vec2 share) const { return center + (share - .5f) * size; }
};

/// Takes the pictures for both maps, only when asked: the land and what stands on it, without figures or effects.
class MapCamera final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("camera", camera); }

    /// What is above the world height `altitude` is left out.
    void Draw(const MapArea& area, float altitude, std::shared_ptr<engine::RenderTexture> picture) const;

private:
    Ref<engine::Camera> camera;
};

}  // namespace game
