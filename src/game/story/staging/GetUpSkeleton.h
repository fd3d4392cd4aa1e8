#pragma once

#include "game/Prelude.h"

namespace game {

/// Degrees about the tamer's right; positive tips towards its front.
struct GetUpPose {
    /// Of the whole model, which the skeleton leaves to its owner.
    float pitch, flex, thigh, knee, armBack, head;

    static GetUpPose Lerp(const GetUpPose& a, const GetUpPose& b, float t);
};

/// The bones of a body that getting up bends, found by their names in any rig of the usual naming scheme, and the
/// flesh round those that touch the ground.
class GetUpSkeleton {
public:
    /// Forgets the bones of an earlier body.
    void Bind(Entity& root);
    /// Without a spine there is nothing to bend, and the body can only be tilted whole.
    bool Valid() const { return !spine.empty(); }
    /// Legs bend, and rest on the ground, only where each ends in a foot.
    bool HasLegs() const { return hasLegs; }
    const Entity* Hips() const { return hips; }

    /// Bends about a direction of the world. A pose applied again, or a changing one, is never added to the last.
    void Apply(const GetUpPose& pose, const Vec3& axis);
    /// Of the flesh round the bones that can touch the ground; infinite without any.
    float LowestY() const;

    /// The lower-case name after a rig's prefix.
    static std::string Norm(std::string_view name);

private:
    struct Bone {
        Ref<Entity> entity;
        /// Metres at the body's own scale.
        float radius = 0.f;
        Quat baseLocal = engine::NoRotation;
        std::optional<Quat> lastSet = {};
    };

    static void Rot(Bone& bone, float degrees, const Vec3& axis);

    /// Nearest the hips first.
    std::vector<Bone> spine;
    std::vector<Bone> arms, upLegs, lowLegs;
    /// The hips, hands and feet, which only rest on the ground.
    std::vector<Bone> ends;
    std::optional<Bone> neck, head;
    Ref<Entity> hips;
    float unit = 1.f;
    bool hasLegs = false;
};

}  // namespace game
