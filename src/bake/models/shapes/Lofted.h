#pragma once

#include "bake/models/shapes/Lathe.h"

namespace bake {

/// A turned shape whose depth, and whose place along z, change with its height: a head, a trunk, a coat.
class Lofted final : public Shape {
public:
    /// Each oval is (y, radius along x, radius along z, z of its middle), and no two are at one height.
    Lofted(std::vector<Vec4> ovals, float wall, const Lathe::Settings& settings);

    float Distance(const Vec3& point) const override;
    Bounds Extent() const override;
    Surface Mesh() const override;

private:
    struct Level {
        /// Its radius along z, over that along x.
        float depth;
        float middle;
    };

    Level LevelAt(float y) const;

    /// From the bottom up.
    std::vector<Vec4> ovals;
    Lathe round;
};

}  // namespace bake
