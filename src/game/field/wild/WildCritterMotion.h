#pragma once

#include "core/tables/Species.h"
#include "engine/navigation/NavAgent.h"
#include "game/Prelude.h"

namespace game {

/// Sways, hops, floats or stomps a wild monster's visual, more strongly the faster it walks.
class WildCritterMotion final : public Component {
public:
    using Style = core::Gait;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    Style style = Style::Sway;
    float amount = 1.f;
    float hoverHeight = 0.f;

private:
    Ref<engine::NavAgent> agent;
    Vec3 restPosition{0.f}, restScale{1.f};
    Quat restRotation = engine::NoRotation;
    float phase = 0.f;
};

}  // namespace game
