#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
struct Ground;

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<CollisionShape> MakeShape() const override;

    Vec3 center{0.f};
    Vec3 size{1.f};
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<CollisionShape> MakeShape() const override;

    Vec3 center{0.f};
    float radius = .5f;
};

/// Along the entity's y axis.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<CollisionShape> MakeShape() const override;

    Vec3 center{0.f};
    float radius = .5f;
    /// With both caps.
    float height = 2.f;
};

/// Triangles as they are, hollow or not: for bridges, stairs and rocks that can be climbed.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<CollisionShape> MakeShape() const override;

    std::shared_ptr<Mesh> mesh;
};

/// The heights and trunks of a land. A `Terrain` adds its own.
class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const Ground> ground) : ground(std::move(ground)) {}

    std::unique_ptr<CollisionShape> MakeShape() const override;

private:
    std::shared_ptr<const Ground> ground;
};

}  // namespace engine
