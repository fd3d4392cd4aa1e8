#pragma once

#include "game/Prelude.h"

namespace game {

/// A cloth that reaches along its +x, and swings downwind round the pole that is its parent.
class WindFlag final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Degrees.
    float flutter = 10.f;

    Vec3 restPosition{}, restScale{};
    float phase = 0.f;
};

}  // namespace game
