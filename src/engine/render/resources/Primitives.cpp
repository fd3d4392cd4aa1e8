/*
 * Builds the plain shapes out of sheets of quads. Each shape supplies functions from (u, v) to a
 * position and a normal, and `AddSheet` samples them into vertices and triangles. The first call
 * of `MeshOf` builds all the shapes, and later calls hand out the same ones.
 */
#include "engine/render/resources/Primitives.h"

#include "base/Names.h"

namespace engine {
namespace {

constexpr int Segments = 24;

struct SurfacePoint {
    Vec3 position, normal;
};

/// Adds a sheet of quads. Seen from its front, u runs to the right and v up.
void AddSheet(Mesh& mesh, int columns, int rows, const auto& pointAt) {
    // There is one more row and column of vertices than of quads. On a round shape the last column
    // lies on the first but has u = 1 instead of 0, so the texture does not run backwards across
    // the seam.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const SurfacePoint point = pointAt(uv);
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            const std::uint32_t above = here + columns + 1;
            mesh.positions.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            // Vertices in the last row or column start no quad. With 24 columns, vertex 0 gives 0,
            // 25, 1 and 25, 26, 1. Both triangles wind so that up × right points out of the front.
            if (row < rows && column < columns)
                mesh.indices.insert(mesh.indices.end(), {here, above, here + 1, above, above + 1, here + 1});
        }
    }
}

void AddFace(Mesh& mesh, const Vec3& normal, float distance) {
    // A face that looks up or down needs another axis here, because the cross product of parallel
    // vectors is zero.
    const Vec3 up = normal.y == 0.f ? Axis::Up : Axis::Forward;
    const Vec3 right = glm::cross(normal, up);
    AddSheet(mesh, 1, 1, [&](Vec2 uv) {
        return SurfacePoint{normal * distance + right * (uv.x - .5f) + up * (uv.y - .5f), normal};
    });
}

Vec3 Outward(float u) {
    // The sign decides which way round u runs and so the winding: without the minus the round
    // shapes would be inside out.
    return DirectionOfYaw(-360.f * u);
}

void AddQuad(Mesh& mesh) {
    AddFace(mesh, -Axis::Forward, 0.f);
}

void AddCube(Mesh& mesh) {
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        AddFace(mesh, axis, .5f);
        AddFace(mesh, -axis, .5f);
    }
}

void AddSphere(Mesh& mesh) {
    AddSheet(mesh, Segments, Segments / 2, [](Vec2 uv) {
        // v climbs from the bottom pole at 0, through the equator at 0.5, to the top pole at 1.
        const Vec3 normal = Outward(uv.x) * std::sin(Pi * uv.y) - Axis::Up * std::cos(Pi * uv.y);
        return SurfacePoint{normal * .5f, normal};
    });
}

void AddCylinder(Mesh& mesh) {
    AddSheet(mesh, Segments, 1,
             [](Vec2 uv) { return SurfacePoint{Outward(uv.x) * .5f + Axis::Up * (2.f * uv.y - 1.f), Outward(uv.x)}; });
    // The caps are sheets that shrink to a point, the top one at v = 1 and the bottom one at v =
    // 0. They have rim vertices of their own because their normals differ from the side's.
    AddSheet(mesh, Segments, 1,
             [](Vec2 uv) { return SurfacePoint{Outward(uv.x) * .5f * (1.f - uv.y) + Axis::Up, Axis::Up}; });
    AddSheet(mesh, Segments, 1, [](Vec2 uv) { return SurfacePoint{Outward(uv.x) * .5f * uv.y - Axis::Up, -Axis::Up}; });
}

std::shared_ptr<Mesh> Build(Primitive primitive, void (*add)(Mesh&)) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPath(std::string(base::EnumName(primitive)));
    add(*mesh);
    mesh->Changed();
    return mesh;
}

}  // namespace

const std::shared_ptr<Mesh>& MeshOf(Primitive primitive) {
    using enum Primitive;
    // The order must match the enum, whose value is the index.
    static const std::array meshes{Build(Quad, AddQuad), Build(Cube, AddCube), Build(Sphere, AddSphere),
                                   Build(Cylinder, AddCylinder)};
    return meshes[std::to_underlying(primitive)];
}

}  // namespace engine
