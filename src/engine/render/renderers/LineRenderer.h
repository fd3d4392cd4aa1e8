#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {

/// A ribbon through points of the world that always faces the camera. The texture's u runs along it.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    /// In metres, times `widthAlong`.
    float width = 1.f;
    /// Both run from 0 at the first point to 1 at the last, by length.
    Curve widthAlong;
    Gradient colorAlong;
    /// Above 0, the ends are rounded with this many corners.
    int capVertices = 0;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
