/*
 * Reads the keys of a shape and builds the one kind that was given. `Make` goes through
 * `MakeStraight`, which picks the class and fills in defaults, and then `WarpedAs`, which wraps
 * the result if there is any warp. Sheets, prisms and inlays share `SheetOutline`, and what turns
 * about an axis, apart from a loft, shares `LatheSection`. Many fields stay optional until then,
 * because their default depends on the kind.
 */
#include "bake/models/recipe/ShapeRecipe.h"

#include "bake/models/shapes/Ball.h"
#include "bake/models/shapes/HalfSpace.h"
#include "bake/models/shapes/Lathe.h"
#include "bake/models/shapes/Lofted.h"
#include "bake/models/shapes/Prism.h"
#include "bake/models/shapes/Rock.h"
#include "bake/models/shapes/Sheet.h"
#include "bake/models/shapes/Tube.h"

namespace bake {
namespace {

constexpr int RoundSides = 10, TubeSides = 6, RockFaces = 16, CurveSteps = 3;
constexpr float UsualThickness = .1f;
constexpr float SheetThicknessShare = .08f;

template <int N>
bool Positive(const std::optional<engine::Vec<N>>& size) {
    // A size that wasn't given passes. One that was must be above zero on each axis.
    return !size || glm::all(glm::greaterThan(*size, engine::Vec<N>(0.f)));
}

// No knots means that the shape wasn't given, which is fine. The stroke is left uncurved, so that
// points added by a curve can't make up for missing knots.
bool EnclosesSomething(const std::vector<Knot>& knots, bool symmetric) {
    return knots.empty() ||
           Outline(Stroke{.curved = false, .symmetric = symmetric}.Through(knots)).Points().size() >= 3;
}

}  // namespace

void ShapeRecipe::Describe(Fields& fields) {
    fields.Optional("ball", ball);
    fields.Optional("box", box);
    fields.Optional("rock", rock);
    fields.Optional("roof", roof);
    fields.Optional("beyond", beyond);
    fields.Optional("cylinder", cylinder);
    fields.Optional("cone", cone);
    fields.Optional("torus", torus);
    fields.Optional("tube", tube);
    fields.Optional("lathe", lathe);
    fields.Optional("loft", loft);
    fields.Optional("prism", prism);
    fields.Optional("sheet", sheet);

    // Left unset, it means straight for a lathe or a prism and curved for a tube or a sheet.
    fields.Optional("curved", curved);
    fields.Optional("symmetric", symmetric);
    fields.Optional("blunt", blunt);
    fields.Optional("thickness", thickness);
    fields.Optional("round", round);
    fields.Optional("wall", wall);
    fields.Optional("arc", arc);
    fields.Optional("flat", flat);
    fields.Optional("sag", sag);
    fields.Optional("facing", facing);
    fields.Optional("pleats", pleats);
    fields.Optional("zigzag", zigzag);
    CountField(fields, "rows", rows, 1, 40);

    fields.Optional("taper", warp.taper);
    fields.Optional("bend", warp.bend);
    fields.Optional("cup", warp.cup);
    fields.Optional("lumps", warp.lumps);
    fields.Optional("lumpSize", warp.lumpSize);
    CountField(fields, "divisions", warp.divisions, 0, 32);

    // An absent thickness is tested as 1 and so passes, as its default is only chosen when the
    // shape is built.
    fields.Expect(Positive(ball) && Positive(box) && Positive(rock) && Positive(roof) && Positive(cylinder) &&
                      Positive(cone) && Positive(torus) && thickness.value_or(1.f) > 0.f && flat > 0.f && arc > 0.f,
                  "sizes are above zero");
    fields.Expect(pleats.x >= 0.f && pleats.x <= 64.f && pleats.y < 1.f, "pleats are [up to 64, a depth below 1]");
    // A size of 0 means not given, so just the lone point is refused.
    fields.Expect(tube.size() != 1 && lathe.size() != 1 && loft.size() != 1, "a line needs two points");
    fields.Expect(EnclosesSomething(prism, symmetric) && EnclosesSomething(sheet, symmetric),
                  "an outline needs three points");
}

int ShapeRecipe::Kinds() const {
    // The double negation turns each optional into 0 or 1. `PartRecipe::Describe` counts on this
    // sum to demand a single kind.
    return !!ball + !!box + !!rock + !!roof + !!beyond + !!cylinder + !!cone + !!torus + !tube.empty() +
           !lathe.empty() + !loft.empty() + !prism.empty() + !sheet.empty();
}

float ShapeRecipe::UsualCrease() const {
    if (ball || torus || !sheet.empty() || (!tube.empty() && !blunt)) return 180.f;
    // Only blunt tubes get this far, as the line above has dealt with the others.
    if (!tube.empty()) return 75.f;
    return rock ? 15.f : 56.f;
}

Outline ShapeRecipe::LatheSection(const Fineness& fineness) const {
    // A circle of radius `y` whose centre is `x` away from the axis. It gets twice the steps, so 6
    // by default.
    if (torus) return Outline::Ellipse({torus->x, 0.f}, Vec2(torus->y), 2 * fineness.steps.value_or(CurveSteps));
    if (cone) return Lathe::SectionOf({{cone->x, 0.f}, {0.f, cone->y}}, wall);
    if (cylinder) {
        // The knots cut both rims at a slant: a radius of .5, a height of 1 and a `round` of .1
        // give (.4, 0), (.5, .1), (.5, .9) and (.4, 1).
        const float radius = cylinder->x, height = cylinder->y;
        return Lathe::SectionOf(
            {{radius - round, 0.f}, {radius, round}, {radius, height - round}, {radius - round, height}}, wall);
    }
    const Stroke stroke{
        .curved = curved.value_or(false), .closed = false, .steps = fineness.steps.value_or(CurveSteps), .domed = true};
    return Lathe::SectionOf(stroke.Through(lathe), wall);
}

Outline ShapeRecipe::SheetOutline(const Fineness& fineness) const {
    // Whether there is a prism decides both the knots and the default: a prism is straight unless
    // told otherwise, a sheet curved.
    const Stroke stroke{curved.value_or(prism.empty()), true, symmetric, fineness.steps.value_or(CurveSteps)};
    return Outline(stroke.Through(prism.empty() ? sheet : prism));
}

float ShapeRecipe::SheetThickness(const Outline& outline) const {
    // Grows with the sheet, so small and large ones look alike: an extent of 3 by 4 has a diagonal
    // of 5 and gets a thickness of .4.
    return thickness.value_or(glm::length(outline.Extent(0.f).Size()) * SheetThicknessShare);
}

// Tests the kinds one after another and ends with the lathe, which also stands for the cylinder,
// the cone and the torus. It doesn't check that a kind was given, so callers need a recipe whose
// `Kinds` is 1.
std::shared_ptr<const Shape> ShapeRecipe::MakeStraight(const Fineness& fineness, int seed) const {
    const auto& [sides, steps] = fineness;
    if (ball) return std::make_shared<Ball>(*ball, sides.value_or(RoundSides));
    // However few sides are asked for, a rock gets at least 8.
    if (rock) return std::make_shared<Rock>(*rock, std::max(sides.value_or(RockFaces), 8), seed);
    if (beyond) return std::make_shared<HalfSpace>(*beyond, zigzag);
    if (!prism.empty())
        return std::make_shared<Prism>(SheetOutline(fineness), thickness.value_or(UsualThickness), round);
    if (box) {
        // Just under half the shortest side, so that bevels from opposite edges can't meet. A box
        // of .2 by 1 by 1 with a `round` of .5 gets .098.
        const float bevel = std::min(round, .49f * std::min({box->x, box->y, box->z}));
        return std::make_shared<Prism>(Prism::BoxSection(*box, bevel), box->z, bevel);
    }
    if (roof) {
        const Outline section = Prism::RoofSection(*roof, thickness.value_or(UsualThickness), rows, sag);
        return std::make_shared<Prism>(section, roof->z, 0.f);
    }
    if (!sheet.empty()) {
        const Outline outline = SheetOutline(fineness);
        return std::make_shared<Sheet>(outline, SheetThickness(outline));
    }
    if (!tube.empty()) {
        return std::make_shared<Tube>(tube, Tube::Settings{sides.value_or(TubeSides), steps.value_or(CurveSteps),
                                                           curved.value_or(true), flat, facing, blunt});
    }
    // Shared by the last two returns. An arc beyond a full turn is cut to 360 degrees, so the
    // surface doesn't overlap itself.
    const Lathe::Settings turning{sides.value_or(RoundSides), std::min(arc, 360.f), pleats};
    if (!loft.empty()) return std::make_shared<Lofted>(loft, wall, turning);
    return std::make_shared<Lathe>(LatheSection(fineness), turning);
}

std::shared_ptr<const Shape> ShapeRecipe::WarpedAs(std::shared_ptr<const Shape> shape, const Bounds& frame,
                                                   int seed) const {
    // Without a warp the shape is handed back as it is, with no wrapper around it.
    if (!warp.Any()) return shape;
    return std::make_shared<Warped>(std::move(shape), warp, frame, seed);
}

std::shared_ptr<const Shape> ShapeRecipe::Make(const Fineness& fineness, int seed) const {
    const auto shape = MakeStraight(fineness, seed);
    // The frame is the extent before warping, which is what `MakeInlay` measures too.
    return WarpedAs(shape, shape->Extent(), seed);
}

std::shared_ptr<const Shape> ShapeRecipe::MakeInlay(const Fineness& fineness, int seed, float border,
                                                    float side) const {
    const Outline outline = SheetOutline(fineness);
    // The straight shape is built just to be measured. Its depth places the inlay, and warping
    // with the same frame and seed makes the inlay follow the sheet or prism that it lies on. A
    // frame taken from the inlay itself would bend it differently.
    const Bounds frame = MakeStraight(fineness, seed)->Extent();
    return WarpedAs(std::make_shared<Inlay>(outline, frame.Size().z, border, side), frame, seed);
}

}  // namespace bake
