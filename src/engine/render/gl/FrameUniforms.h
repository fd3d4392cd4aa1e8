#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// What all draws of a pass share: the block of "include/Frame", field for field. Light is linear.
struct FrameUniforms {
    Mat4 worldToClip{1.f};
    Mat4 worldToShadow{1.f};
    /// With w 0, the direction towards an orthographic camera.
    Vec4 eye{};
    /// w: seconds.
    Vec4 wind{};
    /// x, y: the size of a pixel in clip space; z: the picture's height in 720ths.
    Vec4 pixel{};
    Vec4 focus{};
    /// Towards the light. w: the strength of its shadows.
    Vec4 keyDirection{0.f, 1.f, 0.f, 0.f};
    Vec4 keyLight{};
    Vec4 fillDirection{0.f, 1.f, 0.f, 0.f};
    Vec4 fillLight{};
    /// Around: between the equator's and the sky's, for sides that face neither up nor down.
    Vec4 ambientSky{}, ambientAround{}, ambientGround{};
    Vec4 fogColor{};
    /// The fog's share at a distance is x × distance + y.
    Vec4 fog{};
    /// Under the sky and the key light, the screen's terms of a rim's light and of an outline's.
    Vec4 rimLight{}, inkLight{};
};

}  // namespace engine
