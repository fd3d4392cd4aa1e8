#pragma once

#include "bake/models/face/Eye.h"
#include "bake/models/face/Mouth.h"

namespace bake {

/// The keys of a part that make a flat picture, to be laid on a surface.
struct DecalRecipe {
    std::optional<Eye> eye;
    std::optional<Brow> brow;
    std::optional<Mouth> mouth;
    /// Radii.
    std::optional<Vec2> spot, cheek;
    std::vector<Knot> mark, line;
    /// The width and height of a grid with UVs from 0 to 1.
    std::optional<Vec2> patch;

    /// Of a line, from its start to its end.
    std::vector<float> widths{.01f};
    /// How many times further from the surface than is usual it lies.
    float lift = 1.f;

    void Describe(Fields& fields);
    int Kinds() const { return !!eye + !!brow + !!mouth + !!spot + !!cheek + !mark.empty() + !line.empty() + !!patch; }
    bool Expressive() const { return eye || brow || mouth || cheek; }
    bool HasOwnColors() const { return eye || brow || mouth; }

    /// The same triangles in every expression. `stroke` says how knots are joined.
    Surface Draw(Expression expression, bool mirrored, const Stroke& stroke) const;
};

}  // namespace bake
