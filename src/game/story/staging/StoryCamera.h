#pragma once

#include "game/Prelude.h"

namespace game {

/// Holds the main camera, with a slow sway, for as long as it is enabled.
class StoryCamera final : public Component {
public:
    struct Shot {
        Vec3 position, look;
        float fieldOfView;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Cut(const Shot& to);
    /// Replaces a move that is under way.
    void Go(const Shot& to, float seconds);
    engine::Wait Arrived() const {
        return Until([this] { return !move; });
    }

    Shot shot{};

private:
    RunningRoutine move;
};

}  // namespace game
