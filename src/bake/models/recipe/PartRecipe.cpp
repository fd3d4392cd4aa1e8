/*
 * Reads the keys of a part and of the style that it passes on, and refuses combinations that make
 * no sense. The shape, the decal, the placement and the repetition read their own keys from the
 * same map, so the checks here are those that span several of them. `Within` is how a nested
 * part's style is completed from the one around it.
 */
#include "bake/models/recipe/PartRecipe.h"

namespace bake {

void Style::Describe(Fields& fields) {
    fields.Optional("glow", glow);
    fields.Optional("blend", blend);
    fields.Optional("crease", crease);
    fields.Optional("occlusion", occlusion);
    fields.Optional("drape", drape);
    fields.Optional("top", top);
    fields.Optional("mesh", mesh);
    fields.Optional("material", material);
    fields.Optional("bone", bone);
    CountField(fields, "sides", fineness.sides, 3, 128);
    CountField(fields, "steps", fineness.steps, 1, 16);
}

// What counts is whether a value is set, not what it is, so a `glow` of 0 still overrides an outer
// glow of 1. Sides and steps are inherited one by one, while a list of bones replaces the outer
// list as a whole.
Style Style::Within(const Style& outer) const {
    const auto either = [](const auto& own, const auto& inherited) { return own ? own : inherited; };
    return {
        .glow = either(glow, outer.glow),
        .blend = either(blend, outer.blend),
        .crease = either(crease, outer.crease),
        .occlusion = either(occlusion, outer.occlusion),
        .drape = either(drape, outer.drape),
        .top = either(top, outer.top),
        .mesh = either(mesh, outer.mesh),
        .material = either(material, outer.material),
        .bone = bone.empty() ? outer.bone : bone,
        .fineness = {either(fineness.sides, outer.fineness.sides), either(fineness.steps, outer.fineness.steps)},
    };
}

void PartRecipe::Describe(Fields& fields) {
    shape.Describe(fields);
    decal.Describe(fields);
    fields.Optional("parts", parts);
    fields.Optional("sculpt", sculpt);
    // The sum is compared with 1, so a part with none of these is refused just like one with two.
    // An empty list counts as not given.
    fields.Expect(shape.Kinds() + decal.Kinds() + !parts.empty() + !sculpt.empty() == 1,
                  R"(a part is one shape, one decal, or a list of "parts" or "sculpt")");

    fields.Optional("when", when);
    placement.Describe(fields);
    repetition.Describe(fields);
    style.Describe(fields);

    fields.Optional("color", color);
    fields.Optional("paint", paint);
    fields.Optional("soft", soft);
    fields.Optional("from", from);
    fields.Optional("to", to);
    // Both or neither must be there, and two equal points would leave no direction between them.
    fields.Expect(from.has_value() == to.has_value() && (!from || from != to),
                  R"("from" and "to" are two different points)");
    fields.Optional("inner", inner);
    fields.Optional("back", back);
    fields.Optional("border", border);
    fields.Optional("bothSides", bothSides);
    fields.Expect((inner.empty() && back.empty()) || !shape.sheet.empty() || !shape.prism.empty(),
                  R"(only a sheet or a prism has an "inner" or a "back")");
    fields.Optional("puff", puff);
    fields.Optional("skyward", skyward);
    fields.Optional("cut", cut);
    fields.Optional("keep", keep);
    // `Kinds` is 1 for a shape and 0 for a decal, a group or a sculpture. One comparison thus says
    // both things: a shape with `cut` and `keep` fails as 2 > 1, and a group with `cut` as 1 > 0.
    fields.Expect(cut + keep + !paint.empty() <= shape.Kinds(),
                  R"(only a shape can "paint", "cut" or "keep", and only one of them)");
    fields.Expect(!shape.beyond || cut || keep || !paint.empty(), R"("beyond" can only "paint", "cut" or "keep")");

    CountField(fields, "triangles", triangles, 4, 100'000);
    fields.Optional("cell", cell);
    // Asks whether the two were given at all, so on another part any value is refused.
    fields.Expect(!sculpt.empty() || (!triangles && !cell), R"(only a sculpture has "triangles" or a "cell")");
}

}  // namespace bake
