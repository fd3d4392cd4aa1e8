#pragma once

#include "game/Prelude.h"
#include "game/story/staging/GetUpSkeleton.h"

namespace game {

/// Bends the tamer's own bones, over its animation, from lying on the ground to standing. It stands on the tamer.
class TamerGetUp final : public Component {
public:
    using Pose = GetUpPose;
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
    Ref<Entity> visual;
    GetUpSkeleton skeleton;
    Pose pose = Lying;
};

}  // namespace game
