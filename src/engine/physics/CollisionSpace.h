#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Physics.h"

namespace engine {

/// The world's enabled colliders as Bullet sees them. They are brought up to date only when a ray is cast.
class CollisionSpace {
public:
    ~CollisionSpace();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// The first hit on each collider that the ray meets, in no order.
    std::vector<RayHit> Cast(const Ray& ray, float distance, const RayFilter& filter);

private:
    struct Body {
        btCollisionObject object;
        std::unique_ptr<CollisionShape> shape;
        Vec3 scale{};
    };

    struct Entry {
        Collider* collider;
        std::unique_ptr<Body> body = {};
        std::uint32_t poseVersion = 0;
    };

    void Refresh(Entry& entry);

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Entry> entries;

    static btDefaultCollisionConstructionInfo SmallPools();
};

}  // namespace engine
