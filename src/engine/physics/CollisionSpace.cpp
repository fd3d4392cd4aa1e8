/*
 * Casts rays at colliders through a Bullet collision world that is used for nothing else. Add only
 * lists a collider; its Bullet object is made or moved by Refresh, which Cast calls for entries
 * whose pose version is out of date. HitList then filters the colliders Bullet finds and gathers
 * one hit for each. Each object carries a pointer back to its collider, which is how a Bullet
 * result becomes a RayHit.
 */
#include "engine/physics/CollisionSpace.h"

namespace engine {
namespace {

/// A turning entity's world scale wavers by rounding; that is no reason to build its shape again.
constexpr float ScaleTolerance = 1e-3f;

// Relies on the user pointer that Refresh sets before an object enters the world.
Collider& ColliderOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}

class HitList : public btCollisionWorld::RayResultCallback {
public:
    HitList(const Ray& ray, float length, const RayFilter& filter) : ray(ray), length(length), filter(filter) {}

    // Replaces Bullet's own group and mask test, so layers and triggers are decided from the
    // collider's present state and need no update in Bullet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& collider = ColliderOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return collider.Owner().InLayers(filter.layers) && (filter.triggers || !collider.trigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
        // Bullet gives the hit as a share of the ray: .25 on a ray of length 20 is a distance of
        // 5.
        const float distance = result.m_hitFraction * length;
        const RayHit hit{&ColliderOf(*result.m_collisionObject), ray.At(distance), distance};
        // A shape made of several parts can report a hit for each part, in no set order; the
        // nearest one stands for the collider.
        const auto earlier = std::ranges::find(hits, hit.collider, &RayHit::collider);
        if (earlier == hits.end()) {
            hits.push_back(hit);
        } else if (distance < earlier->distance) {
            *earlier = hit;
        }
        // This is never lowered, so Bullet goes on testing the whole ray. Returning the hit's own
        // fraction would cut the ray there and lose the colliders behind.
        return m_closestHitFraction;
    }

    std::vector<RayHit> hits;

private:
    Ray ray;
    float length;
    RayFilter filter;
};

}  // namespace

// Nothing ever collides here, so the pools for contacts stay empty.
btDefaultCollisionConstructionInfo CollisionSpace::SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    // Bullet sets both pools aside in full when the configuration is built, so their size costs
    // memory even when unused.
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 1;
    return pools;
}

// The entries are declared after the world and would die before it, leaving it with pointers to
// dead objects; so each object is taken out first.
CollisionSpace::~CollisionSpace() {
    while (!entries.empty()) Remove(*entries.back().collider);
}

void CollisionSpace::Add(Collider& collider) {
    entries.push_back({&collider});
}

// The collider must have been added. One that no ray has been cast at yet has no body, and so
// nothing in the Bullet world to remove.
void CollisionSpace::Remove(Collider& collider) {
    const auto entry = std::ranges::find(entries, &collider, &Entry::collider);
    if (entry->body) world.removeCollisionObject(&entry->body->object);
    entries.erase(entry);
}

std::vector<RayHit> CollisionSpace::Cast(const Ray& ray, float distance, const RayFilter& filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // A NaN distance passes the `<=` test but gives an end point that is not finite, so it finds
    // nothing. So does an infinite distance, since Bullet needs a real end point.
    if (unit.direction == Vec3(0.f) || distance <= 0.f || !IsFinite(unit.At(distance))) return {};
    for (Entry& entry : entries) {
        if (!entry.body || entry.poseVersion != entry.collider->Owner().PoseVersion()) Refresh(entry);
    }
    HitList list(unit, distance, filter);
    world.rayTest(ToBullet(unit.origin), ToBullet(unit.At(distance)), list);
    // A member is not moved out by a plain return, so without the move the hits would be copied.
    return std::move(list.hits);
}

void CollisionSpace::Refresh(Entry& entry) {
    const Entity& entity = entry.collider->Owner();
    const bool fresh = !entry.body;
    if (fresh) entry.body = std::make_unique<Body>();
    Body& body = *entry.body;
    // The comparison is with the scale the shape was built at, not the last one seen, so small
    // changes add up: from 1 to 1.0006 on one axis keeps the shape, and on to 1.0012 builds it
    // again.
    if (fresh || glm::distance(body.scale, entity.WorldScale()) > ScaleTolerance) {
        body.scale = entity.WorldScale();
        // The old shape dies here, so the object must get the new one before the world uses it
        // again.
        body.shape = entry.collider->MakeShape();
        body.object.setCollisionShape(&body.shape->Whole());
    }
    const Quat& turn = entity.Rotation();
    body.object.setWorldTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(entity.Position())));
    body.object.setUserPointer(entry.collider);
    entry.poseVersion = entity.PoseVersion();
    // Both calls work out the object's bounds from its shape and transform, so those are set
    // first. Without the update a moved object would keep its old bounds and rays could miss it.
    fresh ? world.addCollisionObject(&body.object) : world.updateSingleAabb(&body.object);
}

}  // namespace engine
