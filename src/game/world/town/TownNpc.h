#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

/// Someone who idles, and now and then strolls about the spot where they were put.
class TownNpc final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Stroll();

    /// With a state "Idle" and a number "Speed".
    Ref<engine::Animator> animator;
    float wanderRadius = 0.f;
    float walkSpeed = 1.1f;
    /// The shortest and the longest pause.
    Vec2 idleSeconds{3.f, 9.f};
    std::optional<float> faceYaw;

    Ref<engine::NavAgent> agent;
    Vec3 home{};
    double nextWalk = 0;
    float speed = 0.f;
};

}  // namespace game
