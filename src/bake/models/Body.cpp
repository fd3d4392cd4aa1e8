/*
 * Turns a body's ordered list of forms into one painted, skinned surface. The forms act as a
 * signed distance field, negative inside: added forms melt together, tools carve what came before
 * them, and paint leaves the distance alone. `Mesh` takes the bare surface, has the painter divide
 * it into coats by `Coverage`, and lets `Finish` colour and skin it vertex by vertex. Order in the
 * list matters throughout, because a form competes with or acts on those before it.
 */
#include "bake/models/Body.h"

#include "bake/models/surface/Painter.h"
#include "bake/oven/Refusal.h"

namespace bake {
namespace {

using Role = Form::Role;

constexpr float Far = 1e4f;
constexpr float UsualCells = 700'000.f, MostCells = 30'000'000.f;
/// Skin passes from bone to bone over this many times the width of a blend.
constexpr float SkinSoftness = 1.2f;

// Equals the plain minimum once the two are `width` or more apart, and lies at most `width / 4`
// below it, where they are equal: .1 and .1 with width .04 give .1 - .0016 / .16 = .09. The test
// for an overlap also avoids 0 / 0 at width 0.
float SmoothMin(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.f);
    return std::min(a, b) - (overlap > 0.f ? overlap * overlap / (4.f * width) : 0.f);
}

bool Carves(const Form& form) {
    return form.role == Role::Cut || form.role == Role::Keep;
}

// A smooth maximum, made by negating the smooth minimum. With no blend, clay at -.2 and a cut at
// -.05 give .05, so the point is now outside.
float Carve(float distance, const Form& tool, const Vec3& point) {
    return -SmoothMin(-distance, tool.role == Role::Cut ? tool.Distance(point) : -tool.Distance(point), tool.blend);
}

}  // namespace

// Members are set in the order of their declaration, so `shape` already holds the solid when
// `bounds` asks for its extent. `scale` is the smallest axis factor: with 1, 2 and 3 it is 1, so a
// stretched shape's distance errs on the short side.
Form::Form(std::shared_ptr<const Shape> solid, const Mat4& toModel)
    : shape(std::move(solid)),
      toModel(toModel),
      toShape(glm::inverse(toModel)),
      scale(std::min({glm::length(toModel[0]), glm::length(toModel[1]), glm::length(toModel[2])})),
      bounds(shape->Extent().Transformed(toModel)) {}

Bounds Body::Extent() const {
    Bounds extent;
    for (const Form& form : forms) {
        if (form.role == Role::Add) extent.Include(form.bounds);
    }
    return extent;
}

// A tool inside a group carves that group's forms one by one; one at the top carves the clay as it is so far.
float Body::CarvedDistance(std::size_t form, const Vec3& point) const {
    // Tools come after their targets, so the search can start at the form itself. A tool at index
    // 6 with `firstTarget` 3 carves forms 3 to 5.
    float distance = forms[form].Distance(point);
    for (const Form& tool : std::span(forms).subspan(form)) {
        if (Carves(tool) && tool.firstTarget > 0 && tool.firstTarget <= form) distance = Carve(distance, tool, point);
    }
    return distance;
}

float Body::Distance(const Vec3& point) const {
    float distance = Far;
    for (std::size_t index = 0; index < forms.size(); ++index) {
        const Form& form = forms[index];
        if (Carves(form) && form.firstTarget == 0) distance = Carve(distance, form, point);
        // A form whose box lies beyond the reach of the blend is skipped without working out its
        // distance. The 0 keeps those whose box holds the point when it is already deep inside the
        // clay.
        if (form.role == Role::Add && form.DistanceToBounds(point) <= std::max(distance + form.blend, 0.f))
            distance = SmoothMin(distance, CarvedDistance(index, point), form.blend);
    }
    return distance;
}

float Body::NearestAdded(std::size_t first, std::size_t end, const Vec3& point) const {
    float nearest = Far;
    for (std::size_t index = first; index < end; ++index) {
        if (forms[index].role == Role::Add && forms[index].DistanceToBounds(point) <= std::max(nearest, 0.f))
            nearest = std::min(nearest, CarvedDistance(index, point));
    }
    return nearest;
}

// Negative where a form's coat lies: clay colours what is nearer to it than to all before it, and paint what it holds
// of its targets.
float Body::Coverage(std::size_t index, const Vec3& point) const {
    const Form& form = forms[index];
    const float reach = form.blend + form.soft + glm::length(form.bounds.Size()) * .05f;
    if (const float away = form.DistanceToBounds(point); away > reach && form.role != Role::Keep) return away;
    if (form.role == Role::Add) return CarvedDistance(index, point) - NearestAdded(0, index, point);

    float region = form.Distance(point);
    // The coat of a tool is a shell round its surface. Its half width allows for the `blend / 4`
    // by which `SmoothMin` can shift the clay, and is at least half a cell: blend .04 and cell .01
    // give .01.
    if (Carves(form)) region = std::abs(region) - std::max(form.blend / 4.f, Cell() / 2.f);
    if (form.firstTarget == 0 || region > reach) return region;
    // Keeps the coat to where a target is nearer than the forms before the targets: for index 6
    // and `firstTarget` 3, forms 3 to 5 against 0 to 2.
    return std::max(region, NearestAdded(form.firstTarget, index, point) - NearestAdded(0, form.firstTarget, point));
}

float Body::Cell() const {
    const Vec3 size = Extent().Size();
    const float volume = size.x * size.y * size.z, longest = std::max({size.x, size.y, size.z});
    // A box of 1 by 1 by 1 gets cells of about .0113, and one of 2 by .1 by .1 gets .01, from its
    // longest side. A requested .001 in the unit box is raised to about .0032.
    return std::max(cell.value_or(std::max(std::cbrt(volume / UsualCells), longest / 200.f)),
                    std::cbrt(volume / MostCells));
}

Surface Body::Unpainted() const {
    if (!sculpted) {
        Surface surface = forms.front().shape->Mesh();
        surface.Weld();
        surface.Shade(crease);
        surface.Transform(forms.front().toModel);
        return surface;
    }
    const Bounds extent = Extent();
    if (extent.Empty()) return {};
    // Blending can push the surface out past the forms' own boxes, so the grid is widened by the
    // largest blend; otherwise the surface could be cut off at its edge.
    const float swelling = std::ranges::max_element(forms, {}, &Form::blend)->blend;
    return SurfaceNets([this](const Vec3& point) { return Distance(point); },
                       {extent.min - swelling, extent.max + swelling}, Cell());
}

Skin Body::SkinAt(const Vec3& point, const Skeleton& skeleton) const {
    std::vector<float> weights(skeleton.Bones().size());
    float distance = Far;
    for (std::size_t index = 0; index < forms.size(); ++index) {
        const Form& form = forms[index];
        const float width = std::max(form.blend * SkinSoftness, 1e-3f);
        if (form.role != Role::Add || form.DistanceToBounds(point) > std::max(distance + width, 0.f)) continue;
        const float own = CarvedDistance(index, point);
        // The share is 1/2 where this form is as near as the nearest before it, and 1 where it is
        // nearer by `width`. The first added form is compared with `Far` and takes everything;
        // after that, older weights shrink to make room for the new share.
        const float share = engine::SmoothStep(engine::InverseLerp(width, -width, own - distance));
        for (float& weight : weights) weight *= 1.f - share;
        if (form.drape) {
            skeleton.AddDrapedWeights(form.bones, point, *form.drape, share, weights);
        } else {
            skeleton.AddWeights(form.bones, point, share, weights);
        }
        distance = std::min(distance, own);
    }
    return Skin::Strongest(weights);
}

void Body::Finish(Surface::Vertex& vertex, std::size_t coated, const Skeleton& skeleton) const {
    const Vec3 point = vertex.position;
    const auto apply = [&](const Form& form, float cover) {
        const bool follows = form.coat->FollowsShape();
        form.coat->Apply(vertex, follows ? form.shape->Along(engine::TransformPoint(form.toShape, point)) : 0.f, cover);
    };
    apply(forms[coated], 1.f);
    // With `soft` at .04 the cover is 0 at a `Coverage` of .02, 1/2 on the border and 1 at -.02.
    // Coats go on before the normals are bent below, because a coat's `top` colour reads the
    // normal.
    for (std::size_t index = coated + 1; index < forms.size(); ++index) {
        const Form& form = forms[index];
        if (form.soft > 0.f && form.coat)
            apply(form,
                  engine::SmoothStep(engine::InverseLerp(form.soft / 2.f, -form.soft / 2.f, Coverage(index, point))));
    }
    if (puff > 0.f) {
        const Vec3 outwards = engine::Normalized((point - puffBounds.Center()) / puffBounds.Size());
        vertex.normal = engine::Normalized(glm::mix(vertex.normal, outwards, puff));
    }
    if (skyward > 0.f) vertex.normal = engine::Normalized(glm::mix(vertex.normal, engine::Axis::Up, skyward));
    if (!skeleton.Bones().empty()) vertex.skin = SkinAt(point, skeleton);
}

Surface Body::Mesh(const Skeleton& skeleton) const {
    Surface surface = Unpainted();
    // The first form's coat is the ground for the others, and `Finish` reads it without a check. A
    // tool may have no coat, so it cannot come first.
    if (surface.triangles.empty() || forms.front().role != Role::Add) Refuse(place, "nothing is left of this part");

    Painter painter(std::move(surface));
    for (std::size_t index = 1; index < forms.size(); ++index) {
        const Form& form = forms[index];
        if (!form.coat || form.soft > 0.f) continue;
        // Forms that look alike share a coat, so that no border is kept between them.
        const auto alike = std::ranges::find(forms, form.coat, &Form::coat);
        // A gradient along its shape keeps its own index, since `Finish` measures it in that very
        // form's shape.
        const std::size_t coat = form.coat->FollowsShape() ? index : alike - forms.begin();
        const auto plain = [&](const Form& before) { return before.coat == form.coat; };
        // Coat 0 needs no painting while nothing else lies before this form. With white, red,
        // white the third must still be painted, as it may cover the red.
        if (coat == 0 && std::all_of(forms.data(), &form, plain)) continue;

        const DistanceField region = [&](const Vec3& point) { return Coverage(index, point); };
        // A sculpture's mesh is already as fine as its cells, while a shape meshed by itself may
        // have triangles too large to follow the border.
        if (!sculpted) painter.Refine(region);
        painter.Paint(region, coat);
    }
    return painter.Finish([&](Surface::Vertex& vertex, std::size_t coat) { Finish(vertex, coat, skeleton); });
}

}  // namespace bake
