/*
 * Builds a mouth as flat layers measured in half its width: first the filled opening, then the
 * tongue, the fangs and the line of the lip. The row of `Looks` for the expression is mixed with
 * the mouth's own fields, and the two curves that come out of it, the lip and the jaw below it,
 * shape every layer. Scaling to `size` comes last, so nothing before it needs to know the real
 * width.
 */
#include "bake/models/face/Mouth.h"

namespace bake {
namespace {

constexpr int LipPoints = 13;
constexpr float FangAt = .5f, FangWidth = .17f;

/// What an expression does to a mouth. The shares are of what it has at rest.
struct Look {
    float width, smileShare, smile, catShare, openShare, open;
};

// Indexed by the value of the expression, so the rows must keep the order of that enum.
constexpr std::array<Look, ExpressionCount> Looks{{
    {1.f, 1.f, 0.f, 1.f, 1.f, 0.f},
    {1.f, 1.f, 0.f, 1.f, 1.f, 0.f},
    {1.1f, 1.f, .08f, .8f, .3f, 1.15f},
    {.9f, 0.f, -.4f, .3f, .3f, .32f},
    {.7f, 0.f, -.45f, 0.f, 0.f, 0.f},
    {.55f, 0.f, -.5f, 0.f, 0.f, 1.f},
}};

}  // namespace

void Mouth::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("smile", smile);
    fields.Optional("cat", cat);
    fields.Optional("open", open);
    fields.Optional("line", line);
    fields.Optional("fangs", fangs);
    fields.Optional("ink", ink);
    fields.Optional("inside", inside);
    fields.Optional("tongue", tongue);
}

Drawing Mouth::Draw(Expression expression) const {
    const Look& pose = Looks[std::to_underlying(expression)];
    // A share scales what the mouth has at rest, and the pose then adds its own. With `open` at 0,
    // the third row still gives 0 * .3 + 1.15 = 1.15, while the fifth shuts any mouth, as both its
    // numbers are 0.
    const float depth = open * pose.openShare + pose.open, reach = pose.width * .85f;
    // The square lifts both corners alike and leaves the middle at 0. The sine is 0 at the middle
    // and at the corners and greatest halfway, which makes the two hanging curves.
    const Profile lip = [&](float x) {
        const float u = x / pose.width;
        return (smile * pose.smileShare + pose.smile) * u * u -
               cat * pose.catShare * std::sin(engine::Pi * std::abs(u));
    };
    // Where the bowl would rise above the lip, the lip wins, so the opening never turns inside
    // out. A shut mouth gets the lip itself, which leaves the fill no height.
    const Profile jaw = [&](float x) {
        const float bowl = lip(reach) - depth * Circle(x / reach);
        return depth > 0.f ? std::min(lip(x), bowl) : lip(x);
    };

    Drawing drawing;
    drawing.Fill({jaw, lip}, reach, {inside, inside.Scaled(.7f)});
    drawing.Oval({0.f, jaw(0.f) + .1f}, {reach * .62f, std::min(depth * .42f, .49f)}, {tongue}, {jaw, lip});
    for (const float side : {-1.f, 1.f}) {
        if (fangs <= 0.f) break;
        const auto column = [&](float aside, float length) {
            const float x = (side * FangAt + aside) * pose.width;
            return std::pair(Vec2(x, lip(x) - length), Vec2(x, lip(x)));
        };
        drawing.Strip(std::array{column(-FangWidth, 0.f), column(0.f, fangs), column(FangWidth, 0.f)}, 1,
                      {Color::White});
    }
    std::vector<Vec2> points;
    for (int index = 0; index < LipPoints; ++index) {
        const float x = pose.width * (2.f * index / (LipPoints - 1) - 1.f);
        points.emplace_back(x, lip(x));
    }
    drawing.Line(points, [&](float u) { return line * (.55f + .45f * std::sin(engine::Pi * u)); }, {ink});
    // The z of a vertex is its layer, which `Projector::Project` multiplies by `layerLift`, so it
    // must stay unscaled.
    for (Surface::Vertex& vertex : drawing.surface.vertices) vertex.position *= Vec3(size, size, 1.f);
    return drawing;
}

}  // namespace bake
