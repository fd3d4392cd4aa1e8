#pragma once

#include "game/field/movement/Steering.h"

namespace game {

class TamerMotor;

/// Keeps a partner beside the tamer while it is neither fighting nor steered.
class CompanionFollower final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void AppearBesideLeader();

private:
    engine::NavAgent& Agent() const { return *Owner().Get<engine::NavAgent>(); }
    Vec3 LeaderHeading() const;
    Vec3 Goal() const;
    void SteerStraight(const Vec3& goal, float runSpeed);
    void FollowPath(Vec3 goal, float runSpeed);

    Ref<TamerMotor> leader;
    Vec3 followOffset{.9f, 0.f, -1.1f};
    Steering::Pace leaderPace;
    std::optional<Vec3> lastGoal;
};

}  // namespace game
