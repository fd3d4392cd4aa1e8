/*
 * Draws eyes and brows for each expression from a shared table of poses. An eye is drawn in a unit
 * circle, with white, iris, pupil and highlights pressed between two lid profiles and the lash
 * lines laid over them, and is scaled to size at the very end. Which shapes are drawn depends on
 * the recipe and not on the pose, so the triangles match across expressions.
 */
#include "bake/models/face/Eye.h"

namespace bake {
namespace {

constexpr int LashPoints = 11, BrowPoints = 7;
constexpr float ShineGlow = .35f, IrisGlow = .12f;

/// What an expression does to an eye and its brow.
struct Look {
    /// The upper lid comes down to this line, or, with `shut`, both lids meet in an arch of that height.
    float lid, slant, shut;
    float size, pupil;
    // In half widths of the brow, since it is scaled by `size.x` after drawing.
    float browLift, browSlant;
};

// In the order of `Expression`, which is the index. A lid of 9 lies far above the circle, so the
// eye's own resting lid decides.
constexpr std::array<Look, ExpressionCount> Looks{{
    {9.f, 0.f, 0.f, 1.f, 1.f, 0.f, 0.f},
    {-.2f, 0.f, -.3f, 1.f, 1.f, -.2f, 0.f},
    {-.3f, 0.f, .62f, 1.f, 1.f, .25f, -.1f},
    {.34f, .5f, 0.f, 1.f, .8f, -.55f, .55f},
    {.42f, -.4f, 0.f, 1.f, 1.1f, -.05f, -.5f},
    {9.f, 0.f, 0.f, 1.14f, .62f, .55f, -.1f},
}};

// z stays as it is because it counts layers.
void Resize(Drawing& drawing, const Vec2& size) {
    for (Surface::Vertex& vertex : drawing.surface.vertices) vertex.position *= Vec3(size, 1.f);
}

}  // namespace

void Eye::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("iris", iris);
    fields.Optional("ink", ink);
    fields.Optional("white", white);
    fields.Optional("irisSize", irisSize);
    fields.Optional("pupil", pupil);
    fields.Optional("look", look);
    fields.Optional("lid", lid);
    fields.Optional("slant", slant);
    fields.Optional("lash", lash);
    fields.Optional("flick", flick);
    fields.Optional("rim", rim);
    fields.Optional("shine", shine);
}

Drawing Eye::Draw(Expression expression, bool mirrored) const {
    const Look& pose = Looks[std::to_underlying(expression)];
    const float restingLid = expression == Expression::Wide ? lid / 3.f : lid;
    // Blink runs from -.2 at the corners to -.5 in the middle, a sagging line; Happy rises from
    // -.3 to .32.
    const Profile closed = [&](float x) { return pose.lid + pose.shut * (1.f - x * x); };
    const Profile lower = [](float x) { return -Circle(x); };
    const Profile upper = [&](float x) {
        // The lower of the pose's lid and the resting one wins. A resting `lid` of 0 is open, .5
        // reaches the middle and 1 the bottom; Wide takes a third of it, so .3 puts the line at .8
        // instead of .4.
        const float lidAt = std::min(pose.lid + pose.slant * x, 1.f - 2.f * restingLid + slant * x);
        return std::clamp(lidAt, -Circle(x), Circle(x));
    };
    const auto opening = pose.shut != 0.f ? Drawing::Opening{closed, closed} : Drawing::Opening{lower, upper};
    const float side = mirrored ? -1.f : 1.f;

    Drawing drawing;
    drawing.Fill(opening, 1.f, {white, white * Color::Hex(0xE2E0F4), IrisGlow});
    // An iris that looks aside narrows to stay inside the eye: at x = .3 it is at most .7 in
    // radius.
    const Vec2 irisRadii = glm::min(irisSize, 1.f - glm::abs(look) * Vec2(1.f, 0.f));
    drawing.Oval(look, irisRadii, {iris.back(), iris.size() > 1 ? iris.front() : iris.front().Scaled(.45f), IrisGlow},
                 opening);
    const std::size_t pupilStart = drawing.surface.vertices.size();
    const Vec2 pupilAt = look + Vec2(0.f, .06f);
    drawing.Oval(pupilAt, pupil, {ink}, opening);
    // The pupil keeps its triangles as it shrinks.
    for (Surface::Vertex& vertex : std::span(drawing.surface.vertices).subspan(pupilStart)) {
        // Scaling the radii before drawing could cross `SmallOval` and change the triangles: .6 ×
        // .62 is .372. So the finished vertices are scaled, then pressed again, as they may have
        // left the lid or passed it.
        const Vec2 at = pupilAt + (Vec2(vertex.position) - pupilAt) * pose.pupil;
        vertex.position = {at.x, std::clamp(at.y, opening.lower(at.x), opening.upper(at.x)), vertex.position.z};
    }
    if (shine > 0.f) {
        // Undoes the stretch of the final scaling: for an eye of .1 by .2 the height is halved
        // here, and the highlight comes out round. `side` cancels the mirroring, so both eyes
        // shine on the same side.
        const Vec2 round = Vec2(1.f, size.x / size.y) * shine;
        const Drawing::Ink light{Color::White, Color::White, ShineGlow};
        drawing.Oval(look + irisRadii * Vec2(.36f * side, .42f), round * .3f, light, opening);
        drawing.Oval(look + irisRadii * Vec2(-.4f * side, -.48f), round * .14f, light, opening);
    }

    if (rim > 0.f) drawing.Line(Trace(opening.lower, 1.f, LashPoints), [&](float) { return rim; }, {ink});
    const std::vector<Vec2> lidLine = Trace(opening.upper, 1.f, LashPoints);
    // A shut eye is little more than this line, so it gets a least weight even without lashes.
    const float weight = pose.shut != 0.f ? std::max(lash, .22f) : lash;
    // A quarter of the weight at both ends and all of it at about .59 of the way, a little towards
    // +x.
    drawing.Line(lidLine, [&](float u) { return weight * (.25f + .75f * std::sin(engine::Pi * std::pow(u, 1.3f))); },
                 {ink});
    if (flick > 0.f) {
        // Starts from a point on the lid line, at x = .59, so the flick moves with the lid.
        const Vec2 root = lidLine[LashPoints - 4];
        drawing.Line(std::array{root, root + Vec2(1.f, .45f) * (flick + .3f)},
                     [&](float u) { return 1.4f * weight * (1.f - u); }, {ink});
    }
    Resize(drawing, size * pose.size);
    return drawing;
}

void Brow::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("color", color);
    fields.Optional("arch", arch);
}

Drawing Brow::Draw(Expression expression) const {
    const Look& pose = Looks[std::to_underlying(expression)];
    const Profile curve = [&](float x) { return pose.browLift + pose.browSlant * x + arch * (.5f - x * x); };
    // Thickest about .38 of the way along, with a blunt start and a thinner end. Dividing by
    // `size.x` cancels the scaling below, so `size.y` is the full thickness there, while `size.x`
    // is half the brow's width.
    const Profile width = [&](float u) { return size.y / size.x * Circle(1.9f * std::pow(u, .75f) - .92f); };
    Drawing drawing;
    drawing.Line(Trace(curve, 1.f, BrowPoints), width, {color});
    Resize(drawing, Vec2(size.x));
    return drawing;
}

}  // namespace bake
