/*
 * Walks a recipe's tree of parts depth first and flattens it into bodies of forms and a list of
 * decals. Each part works on its own copy of the context, so settings pass down to children and
 * not across to siblings. A solid shape outside a sculpture becomes a body of its own, while
 * shapes in a sculpture join the body added last. Paint and decals reach only what was laid out
 * before them in their list, so the recipe's order counts. Puff and shared gradients need the
 * extent of a whole group, so they are set once its members are in place.
 */
#include "bake/models/Layout.h"

#include "bake/oven/Refusal.h"

namespace bake {
namespace {

using Part = Located<PartRecipe>;
using Role = Form::Role;

constexpr float UsualBlend = .03f;
constexpr std::size_t MostBodies = 20'000;
/// Clay is not short of triangles, so its curves are always smooth.
constexpr int ClaySteps = 5;

/// What a part takes from the groups round it.
struct Context {
    Mat4 toModel;
    Style style;
    Coat coat;
    float shade = 1.f;
    int seed = 0;
    bool mirrored = false, inSculpture = false;
    /// What was laid out before the list that the part is in.
    std::size_t firstBody = 0, firstForm = 0;
};

class Arranger {
public:
    Arranger(Layout& layout, const Skeleton& skeleton, std::string usualMaterial)
        : layout(layout), bodies(layout.bodies), skeleton(skeleton), usualMaterial(std::move(usualMaterial)) {}

    void AddList(const PartRecipe::List& parts, Context context) {
        // In a sculpture the last body is the sculpture itself and must stay in range, hence the
        // subtraction: with 4 bodies the list starts at body 3 there, and at body 4 elsewhere.
        context.firstBody = bodies.size() - context.inSculpture;
        context.firstForm = context.inSculpture ? bodies.back().forms.size() : 0;
        for (const Part& part : parts) {
            if (!part.when) continue;
            for (const auto& copy : part.repetition.CopiesOf(part.placement, context.seed))
                Add(part, Enter(part, copy, context));
            if (bodies.size() > MostBodies) Refuse(part.place, "there are too many copies");
        }
    }

private:
    static Context Enter(const Part& part, const Repetition::Copy& copy, Context context) {
        // `from` and `to` are given in the same space as `at`, and go along with each copy.
        const Mat4 listToModel = context.toModel * copy.matrix * glm::inverse(part.placement.Matrix());
        // `listToModel` has to be worked out before this line, from the surrounding list's matrix.
        // For a copy that sits right at the part's placement, the copy's matrix and the inverse
        // cancel out and leave just that matrix.
        context.toModel *= copy.matrix;
        context.style = part.style.Within(context.style);
        context.shade *= copy.shade;
        context.seed = copy.seed;
        // Two mirrorings cancel out, so the bones of the original side are used again.
        context.mirrored ^= copy.mirrored;
        // A part's own colours replace the whole inherited coat, its span included. Without any,
        // the coat stays, and `from` and `to` can still lay a new span over the inherited colours.
        if (const auto& colors = part.paint.empty() ? part.color : part.paint; !colors.empty())
            context.coat = {.colors = colors};
        if (part.from)
            context.coat.span = {engine::TransformPoint(listToModel, *part.from),
                                 engine::TransformPoint(listToModel, *part.to)};
        return context;
    }

    // The context keeps its colours unshaded and this changes a copy, so the shade, already the
    // product over all enclosing copies, is applied only once.
    static Coat CoatOf(Coat coat, const Context& context) {
        for (Color& color : coat.colors) color = color.Scaled(context.shade);
        if (context.style.top) coat.top = context.style.top->Scaled(context.shade);
        coat.glow = context.style.glow.value_or(0.f);
        return coat;
    }

    void Add(const Part& part, Context context) {
        if (part.decal.Kinds() > 0) return AddDecal(part, context);
        const std::size_t firstBody = bodies.size();
        if (part.shape.Kinds() > 0) {
            AddShape(part, context);
        } else if (!part.parts.empty()) {
            AddList(part.parts, context);
        } else {
            if (context.inSculpture) Refuse(part.place, "a sculpture cannot hold another: use \"parts\"");
            // The body has to exist before the list is walked, since shapes in a sculpture go to
            // `bodies.back()`.
            Body& body = AddBody(part, context);
            body.sculpted = context.inSculpture = true;
            body.cell = part.cell;
            body.triangles = part.triangles;
            AddList(part.sculpt, context);
        }
        // The group is found by index, because adding bodies may have moved them in memory. Inside
        // a sculpture a part adds no body, so the span is empty there and the sculpture is
        // finished as a whole.
        FinishGroup(part, CoatOf(context.coat, context), std::span(bodies).subspan(firstBody));
    }

    /// A group's gradient runs up all of it, and its puff spreads from the middle of all of it.
    static void FinishGroup(const Part& part, const Coat& coat, std::span<Body> group) {
        Bounds extent;
        for (const Body& body : group) extent.Include(body.Extent());
        const bool sharesGradient = part.shape.Kinds() == 0 && !part.color.empty() && coat.FollowsShape();
        for (Body& body : group) {
            // An enclosing group finishes after its members, so its puff replaces theirs; at 0 it
            // leaves theirs alone.
            if (part.puff > 0.f) std::tie(body.puff, body.puffBounds) = std::pair(part.puff, extent);
            if (part.skyward > 0.f) body.skyward = part.skyward;
            for (Form& form : body.forms) {
                // Equal colours, compared after shading, mark the forms that share the group's
                // gradient; those with other colours or a span keep what they have. For an extent
                // from 0 to 1.8 in height, a vertex at .9 gets the middle of the gradient.
                if (sharesGradient && form.coat && form.coat->colors == coat.colors && !form.coat->span)
                    form.coat->span = {engine::Axis::Up * extent.min.y, engine::Axis::Up * extent.max.y};
            }
        }
    }

    std::pair<std::string, std::string> MeshAndMaterial(const Style& style) const {
        const std::string material = style.material.value_or(usualMaterial);
        // `a/b` gives `b`. Without a slash `rfind` returns `npos`, and adding 1 wraps it to 0, so
        // the whole name is used.
        return {style.mesh.value_or(material == usualMaterial ? "Body" : material.substr(material.rfind('/') + 1)),
                material};
    }

    Body& AddBody(const Part& part, const Context& context) {
        Body& body = bodies.emplace_back();
        body.place = part.place;
        body.crease = context.style.crease.value_or(part.shape.UsualCrease());
        body.occlusion = context.style.occlusion.value_or(1.f);
        std::tie(body.mesh, body.material) = MeshAndMaterial(context.style);
        return body;
    }

    std::vector<std::size_t> BonesOf(const Part& part, const Context& context) const {
        std::vector<std::size_t> bones;
        for (const std::string& name : context.style.bone) {
            const auto picks = skeleton.Select(name);
            if (picks.empty()) Refuse(part.place, "there is no bone \"{}\"", name);
            for (const auto& pick : picks) {
                // Only unmirrored picks count. In a mirrored context each is exchanged for its
                // twin, so that the copy follows the other side's bones.
                if (!pick.mirrored) bones.push_back(context.mirrored ? skeleton.Twin(pick.bone) : pick.bone);
            }
        }
        // Bone 0 also stands in where the skeleton has no bones; `Body::Finish` does no skinning
        // then.
        return bones.empty() ? std::vector<std::size_t>{0} : bones;
    }

    void AddShape(const Part& part, const Context& context) {
        Fineness fineness = context.style.fineness;
        if (context.inSculpture) fineness.steps = fineness.steps.value_or(ClaySteps);
        Form form(part.shape.Make(fineness, context.seed), context.toModel);
        form.role = part.cut ? Role::Cut : part.keep ? Role::Keep : part.paint.empty() ? Role::Add : Role::Paint;
        if ((!part.cut && !part.keep) || !part.color.empty()) form.coat = CoatOf(context.coat, context);
        form.bones = BonesOf(part, context);
        form.drape = context.style.drape;
        // The blend is scaled along with the part: the usual .03 at a scale of 2 becomes .06 in
        // the model.
        form.blend = context.inSculpture && form.role != Role::Paint
                         ? context.style.blend.value_or(UsualBlend) * form.scale
                         : 0.f;
        form.soft = context.inSculpture || form.role == Role::Paint ? part.soft * form.scale : 0.f;
        form.firstTarget = context.firstForm;

        if (form.role == Role::Paint) {
            // Each body gets its own copy of the form, and the copies share one shape. Outside a
            // sculpture `firstTarget` is 0, which sets no limit within the body; in one, the paint
            // is held to the forms of its own list.
            for (Body& body : std::span(bodies).subspan(context.firstBody)) body.forms.push_back(form);
            return;
        }
        if (!context.inSculpture && form.role != Role::Add) Refuse(part.place, "only a sculpture can be cut");
        std::vector<Form>& forms = (context.inSculpture ? bodies.back() : AddBody(part, context)).forms;
        const std::size_t own = forms.size();
        forms.push_back(std::move(form));

        // An inlay is tied to its own form: with that at index 4, `firstTarget` is 4, and
        // `Coverage` keeps the inlay off places where an earlier form is nearer. `back` is added
        // first, so `inner` is painted later and wins where both apply.
        const auto addInlay = [&](const std::vector<Color>& colors, float border, float side) {
            if (colors.empty()) return;
            Form& inlay =
                forms.emplace_back(part.shape.MakeInlay(fineness, context.seed, border, side), context.toModel);
            inlay.role = Role::Paint;
            inlay.coat = CoatOf({.colors = colors}, context);
            inlay.firstTarget = own;
        };
        addInlay(part.back, -1.f, -1.f);
        addInlay(part.inner, part.border, part.bothSides ? 0.f : 1.f);
    }

    void AddDecal(const Part& part, const Context& context) {
        Style style = context.style;
        // An expressive decal ignores inherited mesh names and materials; only the part's own
        // style can change its material.
        if (part.decal.Expressive())
            std::tie(style.mesh, style.material) = std::pair("Face", part.style.material.value_or("Face"));
        const auto [mesh, material] = MeshAndMaterial(style);
        // A patch without a colour of its own starts from plain white instead of the group's
        // colour, though shade, top and glow still apply.
        const Coat coat = part.decal.patch && part.color.empty() ? Coat{} : context.coat;
        // The decal points into the recipe, which must therefore outlive the layout. Its range
        // ends at the bodies that exist now, so later ones are left out.
        layout.decals.push_back({&part, context.toModel, CoatOf(coat, context),
                                 style.fineness.steps.value_or(Stroke().steps), context.firstBody, bodies.size(), mesh,
                                 material});
    }

    Layout& layout;
    std::vector<Body>& bodies;
    const Skeleton& skeleton;
    std::string usualMaterial;
};

}  // namespace

Layout::Layout(const ModelRecipe& recipe, const Skeleton& skeleton) {
    // `bodies` and `decals` are already constructed here, so the arranger can fill them through
    // `*this`. The recipe's scale is the outermost matrix, and so reaches blends and soft edges as
    // well.
    Arranger(*this, skeleton, recipe.style.material.value_or(skeleton.Bones().empty() ? "Scenery" : "Character"))
        .AddList(recipe.parts, {.toModel = Placement{.scale = Vec3(recipe.scale)}.Matrix(), .style = recipe.style});
}

}  // namespace bake
