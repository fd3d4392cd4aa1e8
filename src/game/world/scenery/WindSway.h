#pragma once

#include "game/Prelude.h"

namespace game {

/// Leans a plant or a hanging thing downwind, and lets it bob.
class WindSway final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Degrees, in a wind of 1.
    float lean = 6.f, wobble = 2.5f;
    float frequency = 1.3f;

    Quat restRotation = engine::NoRotation;
    float phase = 0.f;
};

}  // namespace game
