/*
 * Swings the wind's direction around a mean yaw, and scales the base strength, which WeatherSystem
 * sets each frame, by noise that drifts over the ground.
 */
#include "game/world/atmosphere/WindField.h"

#include "engine/math/Noise.h"
#include "game/world/Swing.h"

namespace game {
namespace {

constexpr float MeanYaw = 35.f, VeerDegrees = 40.f, VeerRate = .013f;
constexpr float GustsPerMetre = .03f;
constexpr Vec2 GustDrift{.35f, .21f};
constexpr float Lull = .6f, Gust = 1.4f;

}  // namespace

Vec3 WindField::Direction() {
    return engine::DirectionOfYaw(MeanYaw + VeerDegrees * Swing(VeerRate));
}

float WindField::Strength(const Vec3& position) {
    // Time shifts the sampled point, so gusts travel instead of pulsing in place.
    const Vec2 place = Vec2(position.x, position.z) * GustsPerMetre + GustDrift * static_cast<float>(Time::Now());
    return Lerp(Lull, Gust, engine::PerlinNoise(place.x, place.y)) * Base();
}

}  // namespace game
