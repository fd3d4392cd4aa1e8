#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

/// The point's place on a map: x east, y north.
inline Vec2 OnMap(const Vec3& point) {
    return {point.x, point.z};
}

/// Heights on a square grid that is centred on the origin. Each cell is two triangles, cut from its south-east corner
/// to its north-west one.
struct HeightField {
    /// Along each side, in metres and in cells.
    float size = 0.f;
    int cells = 0;
    /// Row by row from the south-west, `cells` + 1 in a row.
    std::vector<float> heights;

    static HeightField Level(float size, int cells, float height = 0.f);
    static void Pack(auto& self, auto& bytes) { bytes(self.size, self.cells, self.heights); }

    float Spacing() const { return size / cells; }
    Rect Extent() const { return {Vec2(-size / 2.f), Vec2(size / 2.f)}; }

    int Index(int column, int row) const { return row * (cells + 1) + column; }
    Vec3 Corner(int column, int row) const {
        return {column * Spacing() - size / 2.f, heights[Index(column, row)], row * Spacing() - size / 2.f};
    }
    Vec3 Corner(int index) const { return Corner(index % (cells + 1), index / (cells + 1)); }

    /// Beyond the edge, the edge's height.
    float HeightAt(const Vec2& spot) const;
    /// Smooth across cells.
    Vec3 NormalAt(const Vec2& spot) const;
    /// Degrees from level.
    float SlopeAt(const Vec2& spot) const { return AngleBetween(NormalAt(spot), Axis::Up); }
};

}  // namespace engine
