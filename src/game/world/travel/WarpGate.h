#pragma once

#include "game/Prelude.h"

namespace engine {
class Renderer;
}

namespace game {

class TamerMotor;

/// Sends a tamer who steps into its circle to another scene, or to another spot of this one.
class WarpGate final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// In Thai, like `destinationTitle`.
    std::string gateName = "ประตูวาปตะวันออก";
    bool warpEnabled = true;
    float triggerRadius = 4.5f;
    std::string targetScene, arrivalId, destinationTitle;
    /// Counts only without a target scene.
    Ref<Entity> destination;

private:
    /// A part that turns about its own z axis, in degrees a second.
    struct Spinner {
        void Describe(Fields& fields);

        Ref<Entity> part;
        float speed = 30.f;
    };

    void Animate();
    void Trigger(TamerMotor& tamer);

    std::vector<Spinner> spinners;
    Ref<engine::Renderer> glow;
    Color glowColor{.4f, .16f, .85f};

    double lastNotice = -100;
};

}  // namespace game
