/*
 * Builds flat ground meshes and shows each warning as two entities that share one mesh, a still
 * outline and a fill scaled from the mesh's origin. The shape functions make meshes in local
 * space, with the danger ahead along +z, and the constructor then places and turns both entities.
 * From there the owner raises `SetFill` from 0 to 1 and calls `Flash` at the strike. Each setter
 * checks its entity first, which lets copies outlive the warning.
 */
#include "game/presentation/effects/boss/Telegraph.h"

#include "game/presentation/effects/toolkit/FxMesh.h"

namespace game {
namespace {

// The fill lies .01 above the outline, so the two never share a plane.
constexpr float OutlineHeight = .06f, FillHeight = .07f;

Telegraph::MeshPtr Build(std::vector<Vec3> positions, std::vector<std::uint32_t> indices) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = std::move(positions);
    mesh->indices = std::move(indices);
    mesh->Changed();
    return mesh;
}

Vec3 OnArc(float fromDegrees, float degrees, std::uint32_t step, std::uint32_t steps) {
    return engine::DirectionOfYaw(fromDegrees + degrees * static_cast<float>(step) / static_cast<float>(steps));
}

// Angles are yaws, with 0 along +z; a fan places its points `radius` away from the arc's own
// center.
struct Arc {
    float radius, fromDegrees, degrees;
    /// How far along +z its center lies.
    float ahead = 0.f;
};

/// Fills from the origin out to the arcs, which follow one another clockwise.
Telegraph::MeshPtr Fan(std::initializer_list<Arc> arcs, std::uint32_t segments) {
    std::vector<Vec3> positions{Vec3(0.f)};
    for (const Arc& arc : arcs) {
        // Drops an arc without size, such as the one for a cone whose `hug` is 0, which leaves a
        // plain wedge.
        if (arc.radius <= 0.f) continue;
        for (std::uint32_t i = 0; i <= segments; ++i)
            positions.push_back(Axis::Forward * arc.ahead +
                                OnArc(arc.fromDegrees, arc.degrees, i, segments) * arc.radius);
    }
    std::vector<std::uint32_t> indices;
    // Joins each point to the next but not the last to the first, so arcs that go all the way
    // round must end in the direction in which they began.
    for (std::uint32_t i = 1; i + 1 < positions.size(); ++i) indices.insert(indices.end(), {0, i + 1, i});
    return Build(std::move(positions), std::move(indices));
}

}  // namespace

Telegraph::Telegraph(const MeshPtr& mesh, const Vec3& position, const Vec3& forward, const TelegraphColors& colors)
    : outline(Flat("Telegraph", mesh, colors.outline, position)),
      fill(Flat("TelegraphFill", mesh, colors.fill, position)),
      flashColor(colors.flash) {
    SetPosition(position);
    // A forward that is almost vertical gives no heading, so the mesh then keeps its own +z.
    if (const Vec3 along = engine::Flat(forward); SquaredLength(along) >= 1e-4f)
        SetRotation(engine::LookRotation(along));
    SetFill(0.f);
}

Telegraph Telegraph::Disc(const Vec3& center, float radius, const TelegraphColors& colors) {
    return {DiscMesh(radius), center, Axis::Forward, colors};
}

Telegraph Telegraph::Cone(const Vec3& apex, const Vec3& forward, float radius, float degrees, float hug) {
    return {ConeMesh(radius, degrees, hug), apex, forward, {}};
}

Telegraph Telegraph::Path(const Vec3& start, const Vec3& forward, float radius, float from, float to) {
    constexpr std::uint32_t Segments = 10;
    // The back half circle is split at yaw 180 so that the outline starts and ends at the same
    // point behind the start. With radius 2, from 0 to 6, the shape reaches from z = -2 to z = 8.
    const Arc backRight{radius, 90.f, 90.f, from}, backLeft{radius, 180.f, 90.f, from};
    const Arc front{radius, 270.f, 180.f, to};
    return {Fan({backLeft, front, backRight}, Segments), start, forward, {}};
}

Telegraph Telegraph::Rect(const Vec3& start, const Vec3& forward, float width, float length,
                          const TelegraphColors& colors) {
    return {RectMesh(width, length), start, forward, colors};
}

Telegraph::MeshPtr Telegraph::DiscMesh(float radius, std::uint32_t segments) {
    return Fan({{radius, 0.f, 360.f}}, segments);
}

Telegraph::MeshPtr Telegraph::ConeMesh(float radius, float degrees, float hug, std::uint32_t segments) {
    // For 90 degrees the wide arc runs from -45 to 45 and the `hug` arc from 45 to 315, which
    // closes the circle.
    return Fan({{radius, -degrees / 2.f, degrees}, {hug, degrees / 2.f, 360.f - degrees}}, segments);
}

Telegraph::MeshPtr Telegraph::RectMesh(float width, float length) {
    const float half = width / 2.f;
    return Build({{-half, 0.f, 0.f}, {half, 0.f, 0.f}, {half, 0.f, length}, {-half, 0.f, length}}, {0, 2, 1, 0, 3, 2});
}

Telegraph::MeshPtr Telegraph::RingMesh(float inner, float outer, std::uint32_t segments) {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    // The last step repeats the first direction to close the ring. Each step adds an inner and
    // then an outer point, so even indices are inner and the highest is 2 * segments + 1.
    for (std::uint32_t i = 0; i <= segments; ++i) {
        for (const float radius : {inner, outer}) positions.push_back(OnArc(0.f, 360.f, i, segments) * radius);
    }
    for (std::uint32_t at = 2; at <= 2 * segments; at += 2)
        indices.insert(indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    return Build(std::move(positions), std::move(indices));
}

Entity& Telegraph::Flat(std::string name, MeshPtr mesh, const Color& color, const Vec3& position,
                        const Quat& rotation) {
    Entity& entity = Entity::Create(std::move(name));
    entity.SetPosition(position);
    entity.SetRotation(rotation);
    SetColor(AddEffectMesh(entity, std::move(mesh), Assets::Find<engine::Material>("Boss/Telegraph")), color);
    return entity;
}

void Telegraph::SetColor(engine::Renderer& renderer, const Color& color) {
    // The colour is an override on this renderer, so warnings that use the same material can
    // differ.
    renderer.overrides.Set(engine::Property::BaseColor, color);
}

void Telegraph::SetFill(float share) const {
    // Scales width and length alike: at .5 a rectangle's fill is half as wide and half as long,
    // from the middle of its near edge.
    if (fill) fill->SetLocalScale({Clamp01(share), 1.f, Clamp01(share)});
}

void Telegraph::Flash() const {
    SetFill(1.f);
    // The colour stays until it is set again; a later `SetFill` does not bring the old one back.
    if (fill) SetColor(*fill->Get<engine::Renderer>(), flashColor);
}

void Telegraph::SetPosition(const Vec3& center) const {
    if (outline) outline->SetPosition(center + Axis::Up * OutlineHeight);
    if (fill) fill->SetPosition(center + Axis::Up * FillHeight);
}

void Telegraph::SetRotation(const Quat& rotation) const {
    if (outline) outline->SetRotation(rotation);
    if (fill) fill->SetRotation(rotation);
}

void Telegraph::Destroy() const {
    if (outline) outline->Destroy();
    if (fill) fill->Destroy();
}

}  // namespace game
