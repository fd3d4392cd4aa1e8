#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// Lays flat drawings on a surface, square to it at the point where they are centred.
class Projector {
public:
    /// Finds the surface that faces +z on the z axis of `frame`, nearest to its origin. Null when there is none.
    static std::optional<Projector> Aim(const Surface& target, const Mat4& frame, bool square);

    /// Each vertex gets the place, normal and skin of the surface under it, lifted by `lift` and by `layerLift` for
    /// each layer, in the frame's units.
    Surface Project(Surface drawing, float lift, float layerLift) const;

private:
    Projector(Surface target, const Mat4& frame);

    /// In the frame's space.
    std::optional<Surface::Vertex> Under(const Vec2& point) const;

    Mat4 frame;
    Surface local;
};

}  // namespace bake
