#pragma once

#include "game/Prelude.h"

namespace game {

/// Bends the tamer's own bones, over its animation, from lying on the ground to standing. It stands on the tamer.
class TamerGetUp final : public Component {
public:
    /// Degrees about the tamer's right; positive tips towards its front.
    struct Pose {
        float pitch, flex, thigh, knee, armBack, head;

        static Pose Lerp(const Pose& a, const Pose& b, float t);
    };
    static constexpr Pose Lying{-90, 0, 0, 0, 0, 0};
    static constexpr Pose Sitting{-90, 104, 0, 0, 36, 0};
    static constexpr Pose Tucked{-90, 110, -58, 108, -14, 8};
    static constexpr Pose Standing{0, 0, 0, 0, 0, 0};

    void OnCreate() override;
    void OnLateFrame() override;

    Routine To(Pose target, float seconds);
    /// Hands the body back to its animation and its footing, and ends this component.
    Routine Release();

private:
    struct Bone {
        Ref<Entity> entity;
        /// Of the flesh round it, which rests on the ground.
        float radius;
        float Pose::* angle;
        float share;
        /// A bone that no clip moves still has last frame's bend, which must not pile up.
        Quat baseLocal = engine::NoRotation;
        std::optional<Quat> lastSet = {};
    };

    void Bind(Entity& entity);
    void Bend(Bone& bone) const;

    Ref<Entity> visual, hips;
    std::vector<Bone> bones;
    Pose pose = Lying;
};

}  // namespace game
