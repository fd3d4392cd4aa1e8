#include "engine/physics/CollisionShape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

namespace engine {
namespace {

/// Bullet pads convex shapes by 4 cm unless told otherwise.
constexpr float Padding = .001f;

struct TriangleList : btTriangleCallback {
    void processTriangle(btVector3* triangle, int, int) override {
        for (int i = 0; i < 3; ++i) corners.push_back(FromBullet(triangle[i]));
    }

    std::vector<Vec3> corners;
};

std::vector<Vec3> TrianglesOf(const btCollisionShape& shape) {
    TriangleList list;
    if (shape.isConcave()) {
        const btVector3 reach(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        static_cast<const btConcaveShape&>(shape).processAllTriangles(&list, -reach, reach);
        return std::move(list.corners);
    }
    btShapeHull hull(static_cast<const btConvexShape*>(&shape));
    hull.buildHull(0.f);
    for (const unsigned index : std::span(hull.getIndexPointer(), hull.numIndices()))
        list.corners.push_back(FromBullet(hull.getVertexPointer()[index]));
    return std::move(list.corners);
}

}  // namespace

void CollisionShape::AddBox(const Vec3& center, const Vec3& size) {
    Add(center, std::make_unique<btBoxShape>(ToBullet(size / 2.f)));
}

void CollisionShape::AddSphere(const Vec3& center, float radius) {
    Add(center, std::make_unique<btSphereShape>(radius));
}

void CollisionShape::AddCapsule(const Vec3& center, float radius, float height) {
    Add(center, std::make_unique<btCapsuleShape>(radius, std::max(height - 2.f * radius, 0.f)));
}

void CollisionShape::AddCylinder(const Vec3& center, float radius, float height) {
    Add(center, std::make_unique<btCylinderShape>(btVector3(radius, height / 2.f, radius)));
}

void CollisionShape::AddMesh(std::span<const Vec3> corners) {
    if (corners.size() < 3) return;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        mesh.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    Add(Vec3(0.f), std::make_unique<btBvhTriangleMeshShape>(&mesh, true));
}

void CollisionShape::AddHeightField(const HeightField& field) {
    // Bullet centres the shape between its lowest and highest height; equal reach both ways keeps it in place.
    const auto [lowest, highest] = std::ranges::minmax(field.heights);
    const float reach = std::max(-lowest, highest) + 1.f;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(field.cells + 1, field.cells + 1, field.heights.data(),
                                                             -reach, reach, 1, false);
    shape->setLocalScaling({field.Spacing(), 1.f, field.Spacing()});
    Add(Vec3(0.f), std::move(shape));
}

void CollisionShape::Add(const Vec3& center, std::unique_ptr<btCollisionShape> part) {
    part->setMargin(Padding);
    whole.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(center)), part.get());
    parts.push_back(std::move(part));
}

std::vector<Vec3> CollisionShape::Triangles() const {
    std::vector<Vec3> corners;
    for (int i = 0; i < whole.getNumChildShapes(); ++i) {
        const Vec3 center = FromBullet(whole.getChildTransform(i).getOrigin());
        for (const Vec3& corner : TrianglesOf(*whole.getChildShape(i))) corners.push_back(center + corner);
    }
    return corners;
}

}  // namespace engine
