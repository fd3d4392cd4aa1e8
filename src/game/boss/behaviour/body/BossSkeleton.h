#pragma once

#include "game/boss/behaviour/body/BossPose.h"

namespace game {

/// Moves the bones of a body that has no animations: a pose, with breathing, a gait and swaying hair on top.
class BossSkeleton {
public:
    /// Bones that the body lacks are left out.
    explicit BossSkeleton(Entity& root);

    /// Only while `walking` do its speed over the ground and its turning move the legs.
    void Step(const BossPose& pose, bool walking, float groundSpeed);
    void Rest();

    /// In radians.
    float walkPhase = 0.f;

private:
    static constexpr int HairStrands = 10;
    /// "L" is the limb on the +x side, whatever the body calls it.
    enum Pivot {
        Hips,
        Spine,
        Chest,
        Neck,
        Head,
        ArmUpperL,
        ArmUpperR,
        ArmLowerL,
        ArmLowerR,
        LegUpperL,
        LegUpperR,
        LegLowerL,
        LegLowerR,
        Hair,
        PivotCount = Hair + HairStrands
    };
    using Angles = std::array<Vec3, PivotCount>;

    struct Bone {
        int pivot;
        Ref<Entity> entity;
        /// The place in `bones` of the nearest posed bone above it.
        std::optional<std::size_t> above;
        /// Both are relative to the root.
        Quat rest, bend = engine::NoRotation;
        Vec3 smooth{0.f};
    };

    void Collect(Entity& entity, const std::array<Entity*, PivotCount>& pivots, std::optional<std::size_t> above);
    static Angles AnglesOf(const BossPose& pose);
    void AddLife(Angles& angles, float stride) const;

    Ref<Entity> root, hips;
    /// Parents first.
    std::vector<Bone> bones;
    Vec3 hipsRest{0.f};
    float hipsDrop = 0.f, gaitSpeed = 0.f, lastYaw;
};

}  // namespace game
