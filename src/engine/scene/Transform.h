#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rotations.h"

namespace engine {

/// The spatial half of an entity: its pose under its parent, and from that its pose in the world.
class Transform {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    const Quat& Rotation() const { return Placed().rotation; }
    /// Exact unless a turned child stands under an unevenly scaled parent.
    const Vec3& WorldScale() const { return Placed().scale; }
    const Mat4& WorldMatrix() const { return Placed().matrix; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    float Yaw() const { return EulerAngles(Rotation()).y; }
    void SetYaw(float degrees) { SetRotation(Euler(0.f, degrees, 0.f)); }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// Zero while the scale is zero.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// Changes whenever the world pose does, for those who keep something computed from it.
    std::uint32_t PoseVersion() const { return Placed().version; }

protected:
    void AttachTo(Transform* newParent);

private:
    struct WorldPose {
        Mat4 matrix{1.f};
        Quat rotation = NoRotation;
        Vec3 scale{1.f};
        std::uint32_t version = 0;
    };

    const WorldPose& Placed() const {
        if (stale) Place();
        return world;
    }
    void Place() const;
    void MarkStale();

    Vec3 localPosition{0.f};
    Quat localRotation = NoRotation;
    Vec3 localScale{1.f};
    Transform* above = nullptr;
    std::vector<Transform*> below;
    mutable WorldPose world;
    mutable bool stale = true;
};

}  // namespace engine
