#include "engine/navigation/Crowding.h"

namespace engine {
namespace {

/// The gap at which a walker starts to steer round another.
constexpr float LookAhead = 1.5f;
constexpr float SwerveStrength = 1.6f;
constexpr float TouchingGap = .05f;
/// Further apart in height, two walkers are on different floors.
constexpr float FloorGap = 2.f;

/// How much of an overlap `self` has to mend. Between equals, one who stands is not shoved by one who walks.
float ShareOfGivingWay(const Walker& self, const Walker& other) {
    if (!other.avoids) return 1.f;
    if (self.priority != other.priority) return self.priority > other.priority ? 1.f : 0.f;
    if (self.moving != other.moving) return self.moving ? 1.f : 0.f;
    return .5f;
}

}  // namespace

Crowding Crowding::Around(const Walker& self, std::span<const Walker> crowd, const Vec3& corner, const Vec3& end) {
    Crowding crowding;
    if (!self.avoids) return crowding;
    const Vec3 heading = Normalized(Flat(corner - self.position));
    const Vec3 right = glm::cross(Axis::Up, heading);
    for (const Walker& other : crowd) {
        const Vec3 offset = Flat(other.position - self.position);
        const float room = self.radius + other.radius;
        if (SquaredLength(offset) > (room + LookAhead) * (room + LookAhead) || &other == &self) continue;
        const float share = ShareOfGivingWay(self, other);
        if (share == 0.f || std::abs(other.position.y - self.position.y) > FloorGap) continue;

        const float gap = glm::length(offset) - room;
        const Vec3 toward = Normalized(offset);
        const Vec3 away = toward != Vec3(0.f) ? -toward : &self < &other ? Axis::Right : -Axis::Right;
        const bool onEnd = FlatDistance(other.position, end) < room;
        // One in the way pushes a walker aside but never back: beside a wall, that would wedge it for good.
        const Vec3 back = onEnd ? Vec3(0.f) : heading * std::min(glm::dot(away, heading), 0.f);
        if (gap < 0.f) crowding.push -= (away - back) * (gap * share);

        const float aside = glm::dot(offset, right);
        if (onEnd) {
            crowding.endTaken = crowding.endTaken || gap < TouchingGap;
        } else if (glm::dot(offset, heading) > 0.f && std::abs(aside) < room) {
            const float urgency = (1.f - Clamp01(gap / LookAhead)) * (1.f - std::abs(aside) / room);
            crowding.swerve += right * (aside > 0.f ? -urgency : urgency) * SwerveStrength;
        }
    }
    return crowding;
}

}  // namespace engine
