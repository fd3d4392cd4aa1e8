#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

/// Moves the camera of its entity to the live virtual camera, easing from one to the next on real time. While it is
/// disabled the camera is free for others to move.
class CameraBrain final : public Component {
public:
    /// Ordinary late steps see the camera of this frame. One that steers a virtual camera uses `RigOrder`.
    static constexpr int Order = -100;
    static constexpr int RigOrder = Order - 1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateFrame() override;

    /// The length of the blends that start from now on; zero cuts.
    float defaultBlendSeconds = 1.f;

    VirtualCamera* Live() const { return live; }

private:
    struct Blend {
        /// The camera being left, for as long as it is there; else the blend goes on from its last shot.
        Ref<VirtualCamera> source;
        CameraShot from;
        float seconds, elapsed = 0.f;
    };

    void SwitchTo(VirtualCamera& next);
    CameraShot Blended(const CameraShot& to, float seconds);
    void Show(const CameraShot& shot);

    Ref<VirtualCamera> live;
    std::optional<CameraShot> shown;
    std::optional<Blend> blend;
};

}  // namespace engine
