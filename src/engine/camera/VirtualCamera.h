#pragma once

#include <optional>

#include "engine/camera/CameraShot.h"
#include "engine/scene/Entity.h"

namespace engine {

/// A place from which the main camera may look; `CameraBrain` picks among them. It looks the way its entity is turned.
/// With a target it also moves its entity, to stand `distance` back from that.
class VirtualCamera final : public Component {
public:
    static constexpr int Order = EngineOrder;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The highest is live; among equals, the one enabled last.
    int priority = 0;
    Lens lens;

    Ref<Entity> follow;
    /// From the target to the point that is kept in the middle of the picture.
    Vec3 followOffset{0.f};
    float distance = 10.f;
    /// How far it trails a moving target, in seconds of real time.
    float damping = .1f;

    /// Makes the camera jump along instead of gliding after, if `target` is what it follows.
    void NoteTargetJumped(const Entity& target, const Vec3& displacement);

private:
    friend class CameraBrain;

    /// The service that lists the enabled ones, the newest first.
    struct Roster {
        std::vector<VirtualCamera*> cameras;
    };

    void Track(float seconds);
    CameraShot Shot() const { return {Owner().Position(), Owner().Rotation(), lens}; }

    std::optional<Vec3> tracked;
};

}  // namespace engine
