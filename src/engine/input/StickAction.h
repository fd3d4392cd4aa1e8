#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vectors.h"

namespace engine {

/// Four keys that steer like a stick.
struct DirectionKeys {
    Key up, down, left, right;
};

/// Steering by the gamepad's stick, the joystick on the screen, or sets of keys.
class StickAction {
public:
    explicit StickAction(std::vector<DirectionKeys> bindings) : bindings(std::move(bindings)) {}

    void Enable() { enabled = true; }
    void Disable() { enabled = false; }

    /// The strongest of them, no longer than 1; zero while disabled.
    Vec2 Value() const;

private:
    std::vector<DirectionKeys> bindings;
    bool enabled = false;
};

}  // namespace engine
