#pragma once

#include <optional>

#include "engine/math/Vectors.h"

namespace game {

/// What the player's input moves: the tamer, or the partner while it is steered.
class IMover {
public:
    virtual ~IMover() = default;

    /// Walks to the mesh near `point`, and answers with where that is; with nothing when it cannot.
    virtual std::optional<engine::Vec3> MoveTo(const engine::Vec3& point) = 0;
    /// Steers for this frame. A direction shorter than 1 is slower.
    virtual void MoveDirection(const engine::Vec3& direction) = 0;
    virtual void Stop() = 0;
};

}  // namespace game
