/*
 * Turns boxes, prisms and whole meshes into flat-shaded triangles in one growing mesh. The shapes
 * are cut into Tri and Quad calls, which work out texture coordinates and pass their corners to
 * Face, the one place that writes to the mesh. Faces share no vertices, since each needs its own
 * normal. The order of a face's corners decides which way it looks, so it must be kept when shapes
 * are added or changed.
 */
#include "game/boss/scenery/MeshBuild.h"

namespace game {
namespace {

constexpr float UvPerMetre = .5f, StripAspect = 4.f, BrokenTopDish = .15f;

// Corners run bottom left, top left, top right, bottom right, as Quad expects, and in this order
// each normal points out of the box. The first face, for instance, gets +z.
constexpr Vec3 BoxFaces[6][4] = {
    {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
    {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}, {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
    {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}, {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}};

}  // namespace

// Texture coordinates come from x and z alone: a point at x = 3, z = 1 lies at (1.5, .5) from the
// origin given.
void MeshBuild::Tri(const Vec3& a, const Vec3& b, const Vec3& c, Vec2 uvOrigin) {
    const auto corner = [&](const Vec3& point) {
        return std::pair(point, uvOrigin + Vec2(point.x, point.z) * UvPerMetre);
    };
    Face({corner(a), corner(b), corner(c)});
}

// The size is the full edge length. A size of (4, 2, 6) takes the corner (1, -1, 1) to (2, -1, 3)
// before it is turned and moved.
void MeshBuild::Box(const Vec3& center, const Quat& rotation, const Vec3& size) {
    const auto at = [&](const Vec3& corner) { return center + rotation * (corner * size / 2.f); };
    for (const auto& [a, b, c, d] : BoxFaces) Quad(at(a), at(b), at(c), at(d), RandUv());
}

void MeshBuild::Add(const Prism& prism) {
    // Side 8 lands on the same bearing as side 0, which closes the ring.
    const auto at = [&](int side, float radius, float height) {
        return prism.base + prism.rotation * (engine::DirectionOfYaw(360.f * side / PrismSides + prism.yaw) * radius +
                                              Axis::Up * height);
    };
    const auto bottom = [&](int side) { return at(side, prism.bottomRadius, 0.f); };
    // For the rim to close, side 8 must also read the same jag entry as side 0, so the number of
    // entries has to divide 8.
    const auto top = [&](int side) {
        return at(side, prism.topRadius, prism.height + (prism.jag.empty() ? 0.f : prism.jag[side % prism.jag.size()]));
    };
    const Vec2 origin = RandUv();
    // The width of one side in texture units. Each side starts that much further left, so the
    // texture runs on around the prism instead of starting anew at each edge.
    const float sideUv = glm::distance(bottom(0), bottom(1)) * (random ? UvPerMetre : 1.f / prism.height / StripAspect);
    // A broken top dips below the middle of its jagged rim.
    Vec3 topMiddle{0.f};
    for (int side = 0; side < PrismSides; ++side) topMiddle += top(side) / static_cast<float>(PrismSides);
    if (!prism.jag.empty()) topMiddle -= prism.rotation * Axis::Up * BrokenTopDish;
    for (int side = 0; side < PrismSides; ++side) {
        Quad(bottom(side + 1), top(side + 1), top(side), bottom(side), origin - Vec2(side * sideUv, 0.f));
        // Without random numbers only the sides are built, with neither top nor underside.
        if (!random) continue;
        Tri(topMiddle, top(side), top(side + 1), origin);
        // An upright prism gets no underside; a turned one can lift its foot and show it. The
        // corners run the other way round than on top, so that the face looks down.
        if (prism.rotation != engine::NoRotation) Tri(prism.base, bottom(side + 1), bottom(side), origin);
    }
}

// Only positions and indices are taken from the shape. Its normals are replaced by one for each
// triangle, and its indices must come in threes.
void MeshBuild::AddMesh(const engine::Mesh& shape, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const auto corner = [&](std::size_t index) {
        return position + rotation * (scale * shape.positions[shape.indices[index]]);
    };
    for (std::size_t first = 0; first < shape.indices.size(); first += 3)
        Tri(corner(first), corner(first + 1), corner(first + 2));
}

// This is the builder's own mesh and not a copy, so blocks added later end up in what was already
// handed out.
std::shared_ptr<engine::Mesh> MeshBuild::ToMesh() const {
    mesh->Changed();
    return mesh;
}

// Takes at least three corners of a flat, convex face and fans them out from the first. Four
// corners give the triangles 0-1-2 and 0-2-3, counted from the first new vertex.
void MeshBuild::Face(std::initializer_list<std::pair<Vec3, Vec2>> corners) {
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    const Vec3& origin = corners.begin()->first;
    const Vec3 normal = Normalized(glm::cross(corners.begin()[1].first - origin, corners.end()[-1].first - origin));
    for (const auto& [position, uv] : corners) {
        mesh->positions.push_back(position);
        mesh->normals.push_back(normal);
        mesh->uvs.push_back(uv);
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        mesh->indices.insert(mesh->indices.end(), {first, first + i - 1, first + i});
}

void MeshBuild::Quad(const Vec3& bottomLeft, const Vec3& topLeft, const Vec3& topRight, const Vec3& bottomRight,
                     Vec2 uvOrigin) {
    const Vec2 size{glm::distance(bottomLeft, bottomRight), glm::distance(bottomLeft, topLeft)};
    // Stone of 2 by 3 metres spans 1 by 1.5 of the texture. A strip always spans its full height,
    // and a face 1 wide and 2 high takes .125 of its width. The floor of .01 avoids a division by
    // zero on a face without height.
    const Vec2 span = random ? size * UvPerMetre : Vec2(size.x / std::max(size.y, .01f) / StripAspect, 1.f);
    Face({{bottomLeft, uvOrigin},
          {topLeft, uvOrigin + Vec2(0.f, span.y)},
          {topRight, uvOrigin + span},
          {bottomRight, uvOrigin + Vec2(span.x, 0.f)}});
}

}  // namespace game
