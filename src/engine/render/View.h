#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/math/Rotations.h"
#include "engine/render/resources/Image.h"

namespace engine {

/// A look at the world from one place: a camera's, or the sun's for its shadows.
struct View {
    View(const Vec3& position, const Quat& rotation, const Mat4& projection, Pixels size);

    Vec3 position;
    Vec3 right, up, forward;
    Mat4 projection, worldToClip;
    Pixels size;

    bool Orthographic() const { return projection[3][3] != 0.f; }
    bool Sees(const Bounds& bounds) const;
    /// To the nearest point of `bounds`.
    float DistanceTo(const Bounds& bounds) const;
    /// The metres that one pixel covers at a distance.
    float PixelSizeAt(float distance) const;
    /// About how large something looks.
    float PixelsAcross(const Bounds& bounds) const {
        return glm::length(bounds.Size()) / PixelSizeAt(DistanceTo(bounds));
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
