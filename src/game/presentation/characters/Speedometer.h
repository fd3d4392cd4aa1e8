#pragma once

#include "game/Prelude.h"

namespace game {

/// How fast something moves over the ground, smoothed. Being carried somewhere at a stroke does not count.
class Speedometer {
public:
    explicit Speedometer(float teleportSpeed = 20.f) : teleportSpeed(teleportSpeed) {}

    /// The frame's game time, never zero.
    static float Step() { return std::max(Time::Delta(), 1e-4f); }

    void Reset(const Vec3& position) {
        lastPosition = position;
        speed = 0.f;
    }

    /// Once a frame. Answers with the distance moved since the last.
    float Measure(const Vec3& position) {
        const float moved = FlatDistance(position, std::exchange(lastPosition, position));
        const float measured = moved / Step();
        speed = Lerp(speed, measured > teleportSpeed ? 0.f : measured, engine::EaseShare(Response, Step()));
        return moved;
    }

    float speed = 0.f;

private:
    static constexpr float Response = 10.f;

    float teleportSpeed;
    Vec3 lastPosition{0.f};
};

}  // namespace game
