/*
 * Draws all values from one 64-bit state that each draw advances. Results depend on the number and
 * order of draws, so adding or swapping one changes what follows for a given seed.
 */
#include "engine/math/RandomStream.h"

namespace engine {

// SplitMix64: the standard library's distributions differ from one implementation to the next.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr float Largest24Bits = 0xFFFFFF;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Bits() >> 40) / Largest24Bits;
}

int RandomStream::Range(int from, int end) {
    // Returns without a draw, so the stream does not advance.
    if (end <= from) return from;
    // Widened first, as the distance between two ints may not fit in an int.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{end} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Bits() % choices));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, Tau);
    // Half the radius encloses a quarter of the area, so the root turns .25 into .5 and keeps
    // points from crowding at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform height spreads points
    // evenly. At height .6 the ring's radius is .8.
    const float height = Range(-1.f, 1.f);
    return DirectionOfYaw(Range(0.f, 360.f)) * std::sqrt(1.f - height * height) + Axis::Up * height;
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius: .125 becomes .5.
    return direction * std::cbrt(Value());
}

}  // namespace engine
