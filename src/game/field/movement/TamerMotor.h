#pragma once

#include "engine/navigation/NavAgent.h"
#include "game/Prelude.h"
#include "game/field/movement/IMover.h"

namespace game {

/// Moves the tamer over the navigation mesh. A scene has one, which is how others find the tamer.
class TamerMotor final : public Component, public IMover {
public:
    /// Null while no tamer is shown.
    static TamerMotor* Find() { return Service<Shown>().motor; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Service<Shown>().motor = this; }
    void OnFrame() override { Agent().speed = CurrentSpeed(); }
    void OnDisable() override { Service<Shown>().motor = nullptr; }

    std::optional<Vec3> MoveTo(const Vec3& point) override;
    void MoveDirection(const Vec3& direction) override;
    void Stop() override { Agent().ResetPath(); }

    engine::NavAgent& Agent() const { return *Owner().Get<engine::NavAgent>(); }
    float CurrentSpeed() const { return moveSpeed * GearSpeedMultiplier; }
    bool HasDestination() const { return Agent().HasPath(); }

    float moveSpeed = 4.4f;
    float GearSpeedMultiplier = 1.f;

private:
    /// The world's tamer while one is shown.
    struct Shown {
        Ref<TamerMotor> motor;
    };
};

}  // namespace game
