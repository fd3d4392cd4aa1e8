#pragma once

#include "engine/navigation/NavAgent.h"
#include "game/Prelude.h"

namespace game {

/// Walks and turns a boss. Its home is where it stood at first: the middle of the arena.
class BossMotor {
public:
    static constexpr float WalkSpeed(bool phase2) { return phase2 ? 3.6f : 2.9f; }

    /// Adds the navigation agent.
    BossMotor(Entity& root, float radius);

    Vec3 Position() const { return root->Position(); }
    Vec3 Forward() const { return Normalized(Flat(root->Forward())); }
    /// The flat offset to a point.
    Vec3 Towards(const Vec3& point) const { return Flat(point - Position()); }
    const Vec3& Home() const { return home; }
    float GroundSpeed() const;

    /// Keeps within striking distance of a point, without fidgeting at the edge of it.
    void Chase(const Vec3& point, float speed);
    void WalkTo(const Vec3& point, float speed) const;
    void StopMoving() const;
    /// False when something is in the way.
    bool Push(const Vec3& step) const;
    void SnapTo(const Vec3& position, float yaw) const;
    void GoHome() const;

    void Face(const Vec3& direction, float degreesPerSecond) const;
    void FaceSmooth(const Vec3& direction) const;

private:
    void Place(const Vec3& position) const;

    Ref<Entity> root;
    Ref<engine::NavAgent> agent;
    Vec3 home;
    Quat homeRot;
    bool walking = false;
};

}  // namespace game
