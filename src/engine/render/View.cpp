#include "engine/render/View.h"

namespace engine {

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
    if (bounds.Empty()) return false;
    const Vec3 center = bounds.Center(), extents = bounds.Size() * .5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0.f;
    });
}

float View::DistanceTo(const Bounds& bounds) const {
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
}

float View::PixelSizeAt(float distance) const {
    return 2.f * (Orthographic() ? 1.f : distance) / (projection[1][1] * static_cast<float>(size.y));
}

}  // namespace engine
