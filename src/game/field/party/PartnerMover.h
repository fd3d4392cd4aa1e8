#pragma once

#include "game/field/movement/TamerMotor.h"

namespace game {

/// Takes a partner's body from its follower for as long as it lives, and moves it at the tamer's gait.
class PartnerMover final : public IMover {
public:
    PartnerMover(Entity& body, TamerMotor& gait);
    PartnerMover(const PartnerMover&) = delete;
    ~PartnerMover() override;

    std::optional<Vec3> MoveTo(const Vec3& point) override;
    void MoveDirection(const Vec3& direction) override;
    void Stop() override { Agent().ResetPath(); }

    Entity& Body() const { return *body; }
    /// Once a frame.
    void Tick();

private:
    engine::NavAgent& Agent() const { return *body->Get<engine::NavAgent>(); }
    void SetPlayerControlled(bool controlled);
    float Speed() const;
    bool CanMove() const;

    Ref<Entity> body;
    Ref<TamerMotor> gait;
};

}  // namespace game
