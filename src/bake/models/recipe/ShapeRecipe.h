#pragma once

#include "bake/models/recipe/RecipeFields.h"
#include "bake/models/shapes/Warped.h"

namespace bake {

/// How finely shapes are meshed, where a recipe says.
struct Fineness {
    std::optional<int> sides, steps;
};

/// The keys of a part that make a solid.
struct ShapeRecipe {
    std::optional<Vec3> ball, box, rock, roof, beyond;
    std::optional<Vec2> cylinder, cone, torus;
    std::vector<Vec4> tube, loft;
    std::vector<Knot> lathe, prism, sheet;

    std::optional<bool> curved;
    bool symmetric = false, blunt = false;
    std::optional<float> thickness;
    float round = 0.f, wall = 0.f, arc = 360.f, flat = 1.f, sag = 0.f;
    Vec3 facing = engine::Axis::Forward;
    Vec2 pleats{}, zigzag{};
    int rows = 4;
    Warp warp;

    void Describe(Fields& fields);
    /// How many kinds of solid it names.
    int Kinds() const;
    /// The sharpest edge that is still shaded smoothly, in degrees.
    float UsualCrease() const;

    std::shared_ptr<const Shape> Make(const Fineness& fineness, int seed) const;
    /// See `Inlay`.
    std::shared_ptr<const Shape> MakeInlay(const Fineness& fineness, int seed, float border, float side) const;

private:
    std::shared_ptr<const Shape> MakeStraight(const Fineness& fineness, int seed) const;
    std::shared_ptr<const Shape> WarpedAs(std::shared_ptr<const Shape> shape, const Bounds& frame, int seed) const;
    Outline LatheSection(const Fineness& fineness) const;
    Outline SheetOutline(const Fineness& fineness) const;
    float SheetThickness(const Outline& outline) const;
};

}  // namespace bake
