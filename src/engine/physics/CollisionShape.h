#pragma once

#include <memory>
#include <span>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/terrain/Ground.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The solids that make up one collider, with the memory that Bullet only borrows.
class CollisionShape {
public:
    void AddBox(const Vec3& center, const Vec3& size);
    void AddSphere(const Vec3& center, float radius);
    /// Upright; `height` includes both caps.
    void AddCapsule(const Vec3& center, float radius, float height);
    void AddCylinder(const Vec3& center, float radius, float height);
    /// Three corners for each triangle. A shape has at most one mesh.
    void AddMesh(std::span<const Vec3> corners);
    /// `field` must outlive the shape.
    void AddHeightField(const HeightField& field);

    btCollisionShape& Whole() { return whole; }
    std::vector<Vec3> Triangles() const;

private:
    void Add(const Vec3& center, std::unique_ptr<btCollisionShape> part);

    btTriangleMesh mesh;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape whole;
};

}  // namespace engine
