#pragma once

#include "bake/models/surface/SurfaceNets.h"

namespace bake {

/// Lays numbered coats of paint on a surface. It cuts the triangles along each coat's border, and gives each side
/// vertices of its own, so that the border is crisp and simplification keeps it.
class Painter {
public:
    /// All of it starts in coat 0.
    explicit Painter(Surface surface);

    /// Adds vertices where `region` crosses a long edge without holding either of its ends.
    void Refine(const DistanceField& region);
    void Paint(const DistanceField& region, std::size_t coat);

    /// Calls `finish` with each vertex and its coat.
    Surface Finish(const std::function<void(Surface::Vertex&, std::size_t coat)>& finish) const;

private:
    void Split(const Surface::EdgeSplit& where);
    std::vector<float> Sample(const DistanceField& region) const;

    Surface surface;
    std::vector<std::size_t> coats;
};

}  // namespace bake
