/*
 * Ties the keys of a land's recipe to the fields of its steps, and states which combinations make
 * sense. Each Describe binds its fields first and lists its expectations last, because these look
 * at the values just bound. A Region is described on the same Fields as its step, so its keys
 * stand beside the step's own.
 */
#include "bake/terrain/LandRecipe.h"

#include "engine/models/Model.h"
#include "engine/render/resources/Material.h"

namespace bake {
namespace {

// The message in LandRecipe::Describe repeats these numbers, so they have to change together.
// GroundPaint gives 800 metres about 2048 texels a side, and 200 metres or less its minimum of
// 512.
constexpr float SmallestLand = 16.f, LargestLand = 800.f;
constexpr float LeastSpacing = .3f;

}  // namespace

void ShapingStep::Describe(engine::Fields& fields) {
    region.Describe(fields);
    fields.Optional("raise", raise);
    fields.Optional("noise", noise);
    fields.Optional("ridges", ridges);
    fields.Optional("terraces", terraces);
    fields.Optional("road", road);
    fields.Optional("level", level);
    fields.Optional("pool", pool);
    fields.Optional("material", material);
    fields.Optional("depth", depth);
    // A pool, material or depth is no change by itself, so none of them is enough here.
    fields.Expect(raise || noise || ridges || terraces || road || level,
                  "a step needs raise, noise, ridges, terraces, road or level");
    // Only `y`, the size, has to be above 0; `x`, the height, may be negative. Terraces that are
    // not given count as 1 and pass.
    fields.Expect((!noise || noise->y > 0.f) && (!ridges || ridges->y > 0.f) && terraces.value_or(1.f) > 0.f,
                  "sizes must be above 0");
    fields.Expect(!road || !region.in.empty(), "a road needs a path to be `in`");
    // A level may do without a path, but not once it belongs to a pool.
    fields.Expect(pool.empty() || (material && level && !region.in.empty()), "a pool needs material, level and in");
}

void PaintStep::Describe(engine::Fields& fields) {
    region.Describe(fields);
    fields.Optional("color", color);
    fields.Optional("pave", pave);
    fields.Optional("glow", glow);
    fields.Optional("cobbles", cobbles);
    // The two differ when exactly one is given, so a coat with both or with neither is refused.
    fields.Expect(color.has_value() != pave.has_value(), "a coat has either a color or a pave");
    // GroundPaint keeps glow and cobbles in one number, glow above 0 and cobbles below, so a coat
    // cannot have both.
    fields.Expect(!cobbles || (pave && glow == 0.f), "only paving that does not glow can have cobbles");
}

void ScatterRule::Describe(engine::Fields& fields) {
    // The keys "model", "offset" and "tint" are singular although their fields hold one or more.
    fields.Required("model", models);
    region.Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("along", along);
    fields.Optional("offset", offsets);
    fields.Optional("at", at);
    fields.Optional("scale", scale);
    fields.Optional("tint", tints);
    fields.Optional("yaw", yaw);
    fields.Optional("lean", lean);
    fields.Optional("sink", sink);
    fields.Optional("clear", clear);
    fields.Optional("afloat", afloat);
    fields.Optional("trunk", trunk);
    fields.Optional("trunkHeight", trunkHeight);
    fields.Optional("shade", shade);
    fields.Optional("distance", distance);
    fields.Optional("shadows", shadows);
    // Spacing is 0 unless given, and that passes only with spots in `at` and nothing in `along`. A
    // spacing of .2 is refused even with spots.
    fields.Expect(spacing >= LeastSpacing || (!at.empty() && along.empty() && spacing == 0.f),
                  "a rule needs a spacing of 0.3 or more, or spots to be `at`");
    // An empty `at` passes; a spot of one number or of five does not.
    fields.Expect(std::ranges::all_of(at, [](const auto& spot) { return spot.size() >= 2 && spot.size() <= 4; }),
                  "a spot is [x, z], [x, z, yaw] or [x, z, yaw, scale]");
}

void LandRecipe::Describe(engine::Fields& fields) {
    fields.Required("size", size);
    fields.Optional("shape", shape);
    fields.Optional("paint", paint);
    fields.Optional("barred", barred);
    fields.Optional("scatter", scatter);
    fields.Expect(size >= SmallestLand && size <= LargestLand, "size goes from 16 to 800 metres");
}

}  // namespace bake
