#pragma once

#include "engine/render/renderers/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

struct TelegraphColors {
    Color outline{1.f, .2f, .12f, .22f};
    Color fill{1.f, .25f, .12f, .55f};
    Color flash{1.f, .9f, .7f, .85f};
};

/// The warning that a boss paints on the ground: the whole danger faintly, and a fill that grows until the strike.
/// Copies lead to the same warning, and do nothing once it is destroyed.
class Telegraph {
public:
    using MeshPtr = std::shared_ptr<engine::Mesh>;

    static Telegraph Disc(const Vec3& center, float radius, const TelegraphColors& colors = {});
    /// Within `hug` of the apex it covers all sides.
    static Telegraph Cone(const Vec3& apex, const Vec3& forward, float radius, float degrees, float hug = 0.f);
    /// The ground that a disc passes over, whose center goes from `from` to `to` metres ahead of `start`.
    static Telegraph Path(const Vec3& start, const Vec3& forward, float radius, float from, float to);
    static Telegraph Rect(const Vec3& start, const Vec3& forward, float width, float length,
                          const TelegraphColors& colors = {});

    /// All lie flat. The cone opens round +z, and the rectangle reaches along it from the origin.
    static MeshPtr DiscMesh(float radius, std::uint32_t segments = 40);
    static MeshPtr ConeMesh(float radius, float degrees, float hug = 0.f, std::uint32_t segments = 32);
    static MeshPtr RectMesh(float width, float length);
    static MeshPtr RingMesh(float inner, float outer, std::uint32_t segments = 48);

    /// A new entity that shows a mesh in one plain colour.
    static Entity& Flat(std::string name, MeshPtr mesh, const Color& color, const Vec3& position,
                        const Quat& rotation = engine::NoRotation);
    static void SetColor(engine::Renderer& renderer, const Color& color);

    void SetFill(float share) const;
    void Flash() const;
    void SetPosition(const Vec3& center) const;
    void SetRotation(const Quat& rotation) const;
    void Destroy() const;

    Ref<Entity> outline, fill;

private:
    Telegraph(const MeshPtr& mesh, const Vec3& position, const Vec3& forward, const TelegraphColors& colors);

    Color flashColor;
};

}  // namespace game
