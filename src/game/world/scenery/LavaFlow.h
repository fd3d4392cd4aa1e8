#pragma once

#include "game/Prelude.h"

namespace game {

/// Scrolls the pattern of the lava that the renderer beside it shows.
class LavaFlow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Patterns a second.
    Vec2 speed{.012f, .007f};
    float tiling = 1.f;

    Vec2 offset{};
};

}  // namespace game
