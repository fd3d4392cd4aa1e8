/*
 * Builds the shared effect shapes in code instead of loading them. Each accessor holds its mesh in
 * a function-local static, so it is made at the first call and the returned reference stays valid
 * afterwards. The `Make` functions fill in positions, texture coordinates and indices, and
 * `Finished` turns the result into a shared, named mesh with normals.
 */
#include "game/presentation/effects/toolkit/VfxMeshes.h"

#include "game/Prelude.h"

namespace game::VfxMeshes {
namespace {

using engine::Mesh, engine::Tau;

// The shape must come with all its positions and indices, since the normals are worked out from
// them.
std::shared_ptr<Mesh> Finished(std::string name, Mesh shape) {
    auto mesh = std::make_shared<Mesh>(std::move(shape));
    mesh->SetPath(std::move(name));
    mesh->RecalculateNormals();
    mesh->Changed();
    return mesh;
}

Mesh MakeQuad() {
    Mesh mesh;
    mesh.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // v runs along +z, which puts the texture's top ahead: uv (0, 1) becomes the corner (-.5, 0,
    // .5).
    for (const Vec2& uv : mesh.uvs) mesh.positions.emplace_back(uv.x - .5f, 0.f, uv.y - .5f);
    mesh.indices = {0, 2, 1, 2, 3, 1};
    return mesh;
}

Mesh MakeRing() {
    // The ring's texture is clear within half its half-width and beyond .93 of it.
    constexpr float Inner = .49f * .5f, Outer = .94f * .5f;
    constexpr std::uint32_t Sides = 48;
    Mesh mesh;
    for (std::uint32_t side = 0; side < Sides; ++side) {
        const float angle = Tau * static_cast<float>(side) / Sides;
        const Vec2 outwards(std::cos(angle), std::sin(angle));
        // The outer corners stand further out, so that its edges pass outside the circle.
        for (const float radius : {Inner, Outer / std::cos(Pi / Sides)}) {
            mesh.positions.emplace_back(outwards.x * radius, 0.f, outwards.y * radius);
            // The same mapping as the quad's, u = x + .5 and v = z + .5, so a picture looks alike
            // on either mesh. At side 0 the outer corner has x = .47 / cos(Pi / 48), about .471,
            // and so u is about .971.
            mesh.uvs.emplace_back(outwards * radius + .5f);
        }
    }
    for (std::uint32_t side = 0; side < Sides; ++side) {
        // Even indices are inner corners and odd ones outer. Side 47 wraps from 94 to 0; no seam
        // column is needed, because the texture coordinates follow the position and not the angle.
        const std::uint32_t at = 2 * side, next = 2 * ((side + 1) % Sides);
        mesh.indices.insert(mesh.indices.end(), {at, next, at + 1, next, next + 1, at + 1});
    }
    return mesh;
}

Mesh MakeCylinder() {
    constexpr std::uint32_t Sides = 24;
    Mesh mesh;
    // Runs to `Sides` inclusive, which makes 25 columns for 24 sides. The last stands where the
    // first does but has u = 1 instead of 0; if they were shared, the last side would run the
    // texture backwards from 23/24 to 0.
    for (std::uint32_t column = 0; column <= Sides; ++column) {
        const float round = static_cast<float>(column) / Sides;
        for (const float height : {0.f, 1.f}) {
            mesh.positions.emplace_back(std::cos(Tau * round), height, std::sin(Tau * round));
            mesh.uvs.emplace_back(round, height);
        }
    }
    // Each column holds its bottom vertex, then its top one, so a step of two moves one column on.
    // The last step, at 46, uses vertices 46 to 49, the end of the 50.
    for (std::uint32_t at = 0; at < 2 * Sides; at += 2)
        mesh.indices.insert(mesh.indices.end(), {at, at + 1, at + 2, at + 2, at + 1, at + 3});
    return mesh;
}

Mesh MakeSphere() {
    constexpr std::uint32_t Rings = 10, Sides = 18;
    Mesh mesh;
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        const float down = static_cast<float>(ring) / Rings;
        // The radius is 0 at both poles, so a pole is a whole row of vertices in one place that
        // differ only in u.
        const float radius = .5f * std::sin(Pi * down);
        for (std::uint32_t column = 0; column <= Sides; ++column) {
            const float round = static_cast<float>(column) / Sides;
            mesh.positions.emplace_back(radius * std::cos(Tau * round), .5f * std::cos(Pi * down),
                                        radius * std::sin(Tau * round));
            mesh.uvs.emplace_back(round, 1.f - down);
            // The last row and the seam column add vertices but start no cell, as nothing lies
            // below or beside them. The check must follow the vertex, or the cells before them
            // would point at vertices that do not exist: 11 x 19 = 209 vertices serve 10 x 18 =
            // 180 cells.
            if (ring == Rings || column == Sides) continue;
            const std::uint32_t at = ring * (Sides + 1) + column, below = at + Sides + 1;
            mesh.indices.insert(mesh.indices.end(), {at, below, at + 1, at + 1, below, below + 1});
        }
    }
    return mesh;
}

// Splits each of an icosahedron's 20 faces into four, for 80 triangles on 12 + 30 = 42 vertices.
// The midpoints stay on the flat faces and there are no texture coordinates: the caller has to
// push the points outwards and add the coordinates.
Mesh MakeIcosphere() {
    constexpr float T = 1.618034f;
    constexpr std::uint32_t Faces[][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                          {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                          {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                          {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    Mesh mesh;
    mesh.positions = {{-1, T, 0},  {1, T, 0},  {-1, -T, 0}, {1, -T, 0}, {0, -1, T},  {0, 1, T},
                      {0, -1, -T}, {0, 1, -T}, {T, 0, -1},  {T, 0, 1},  {-T, 0, -1}, {-T, 0, 1}};

    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    const auto between = [&](std::uint32_t a, std::uint32_t b) {
        // The pair is sorted, so both faces at an edge get the same midpoint: `between(0, 11)`
        // adds vertex 12, and a later `between(11, 0)` finds it again. The size is taken before
        // the push, which makes it the new vertex's index.
        const auto [entry, added] = midpoints.try_emplace(std::minmax(a, b), mesh.positions.size());
        if (added) mesh.positions.push_back((mesh.positions[a] + mesh.positions[b]) * .5f);
        return entry->second;
    };
    for (const auto [a, b, c] : Faces) {
        const std::uint32_t ab = between(a, b), bc = between(b, c), ca = between(c, a);
        // Three triangles at the corners, then the one in the middle.
        mesh.indices.insert(mesh.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    return mesh;
}

Mesh MakeRock() {
    constexpr Vec3 Squash{1.f, .82f, .94f};
    Mesh mesh = MakeIcosphere();
    for (float index = 0.f; Vec3 & position : mesh.positions) {
        const Vec3 outward = Normalized(position);
        // A repeatable pseudo-random number from 0 up to 1, drawn from the vertex's index, so the
        // rock has the same lumps each time it is built. `fmod` keeps the sign of its input, hence
        // the `abs`.
        const float lump = std::abs(std::fmod(std::sin(index++ * 12.9898f) * 43758.547f, 1.f));
        // The distance from the centre runs from .36 to .5 before the squash, which keeps the rock
        // within one unit. Vertex 0 has lump 0 and so lies at .36.
        position = outward * Squash * ((.72f + .28f * lump) * .5f);
        mesh.uvs.emplace_back(std::atan2(outward.z, outward.x) / Tau + .5f, std::asin(outward.y) / Pi + .5f);
    }
    return mesh;
}

}  // namespace

const std::shared_ptr<Mesh>& QuadFlat() {
    static const auto mesh = Finished("VfxQuad", MakeQuad());
    return mesh;
}

const std::shared_ptr<Mesh>& FlatFor(VfxMaterial material) {
    // Built at the first call, whichever material that call asks for.
    static const auto ring = Finished("VfxRing", MakeRing());
    return material == VfxMaterial::Ring ? ring : QuadFlat();
}

const std::shared_ptr<Mesh>& Cylinder() {
    static const auto mesh = Finished("VfxCylinder", MakeCylinder());
    return mesh;
}

const std::shared_ptr<Mesh>& Sphere() {
    static const auto mesh = Finished("VfxSphere", MakeSphere());
    return mesh;
}

const std::shared_ptr<Mesh>& Rock() {
    static const auto mesh = Finished("VfxRock", MakeRock());
    return mesh;
}

}  // namespace game::VfxMeshes
