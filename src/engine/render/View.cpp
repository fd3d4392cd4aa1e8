#include "engine/render/View.h"

#include <span>

namespace engine {
namespace {

/// A box is halved this often at most, and not once it reaches less than this many metres from its middle.
constexpr int MostSplits = 6;
constexpr float SmallestSplit = 1.f;

/// A large box off a corner of the picture is wholly outside no one plane, but each of its pieces is.
bool Reaches(std::span<const Vec4> planes, const Vec3& center, const Vec3& extents, int splits) {
    int crossed = 0;
    bool centerInside = true;
    for (const Vec4& plane : planes) {
        const float depth = glm::dot(Vec3(plane), center) + plane.w, reach = glm::dot(glm::abs(Vec3(plane)), extents);
        if (depth < -reach) return false;
        crossed += depth < reach;
        centerInside &= depth >= 0.f;
    }
    const int longest = extents.x > std::max(extents.y, extents.z) ? 0 : extents.y > extents.z ? 1 : 2;
    if (centerInside || crossed < 2 || splits == 0 || extents[longest] < SmallestSplit) return true;

    Vec3 step(0.f);
    step[longest] = extents[longest] / 2.f;
    return Reaches(planes, center - step, extents - step, splits - 1) ||
           Reaches(planes, center + step, extents - step, splits - 1);
}

}  // namespace

View::View(const Vec3& position, const Quat& rotation, const Mat4& projection, Pixels size)
    : position(position),
      right(rotation * Axis::Right),
      up(rotation * Axis::Up),
      forward(rotation * Axis::Forward),
      projection(projection),
      worldToClip(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)),
      size(size) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    return !bounds.Empty() && Reaches(planes, bounds.Center(), bounds.Size() * .5f, MostSplits);
}

float View::DistanceTo(const Bounds& bounds) const {
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
}

float View::PixelSizeAt(float distance) const {
    return 2.f * (Orthographic() ? 1.f : distance) / (projection[1][1] * static_cast<float>(size.y));
}

}  // namespace engine
