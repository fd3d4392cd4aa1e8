/*
 * Reads the keys of a decal and draws the one kind that is set as a flat surface around its own
 * origin. Eyes, brows and mouths draw themselves; the helpers here build spots, patches, marks and
 * lines. Expressions may move vertices but must not change the triangles, since they become blend
 * shapes of one mesh.
 */
#include "bake/models/face/DecalRecipe.h"

namespace bake {
namespace {

constexpr int SpotSides = 12, PatchCells = 8;
constexpr float HappyCheeks = 1.25f;

// A fan around a centre that is added last, so its index is `SpotSides`. This holds only while the
// rim has exactly that many points; the remainder closes the fan with the triangle 11, 0, 12.
Surface Spot(const Vec2& radii) {
    Surface surface;
    const Outline rim = Outline::Ellipse({}, radii, SpotSides);
    for (const Vec2& point : rim.Points()) {
        const std::uint32_t index = surface.Add({.position = Vec3(point, 0.f)});
        surface.triangles.push_back({index, (index + 1) % SpotSides, SpotSides});
    }
    surface.Add({});
    return surface;
}

// Makes 8 × 8 cells, so 81 vertices and 128 triangles, which lets the picture bend with the
// surface.
Surface Patch(const Vec2& size) {
    std::vector<std::pair<Vec2, Vec2>> columns;
    for (int column = 0; column <= PatchCells; ++column) {
        const float x = static_cast<float>(column) / PatchCells - .5f;
        columns.emplace_back(size * Vec2(x, -.5f), size * Vec2(x, .5f));
    }
    Drawing drawing;
    drawing.Strip(columns, PatchCells, {});
    // Seen from in front, +x is on the left.
    for (Surface::Vertex& vertex : drawing.surface.vertices)
        vertex.uv = Vec2(vertex.position) / size * Vec2(-1.f, 1.f) + .5f;
    return drawing.surface;
}

Surface Mark(const Outline& outline) {
    Surface surface = outline.Fill();
    // Splitting long edges adds vertices, so that a large mark can follow a curved surface.
    surface.SplitEdgesLongerThan(glm::length(surface.Extent().Size()) / 3.f);
    return surface;
}

Surface Line(std::span<const Vec2> points, std::span<const float> widths) {
    Drawing drawing;
    // Blends between neighbouring widths: with .01, .03 and .02, a quarter of the way gives .02
    // and half gives .03. At the end there is no next width, so the index is held at the last one.
    // The list must not be empty.
    const Profile width = [&](float u) {
        const float at = u * static_cast<float>(widths.size() - 1);
        const auto before = static_cast<std::size_t>(at);
        return std::lerp(widths[before], widths[std::min(before + 1, widths.size() - 1)],
                         at - static_cast<float>(before));
    };
    drawing.Line(points, width, {});
    return drawing.surface;
}

}  // namespace

void DecalRecipe::Describe(Fields& fields) {
    fields.Optional("eye", eye);
    fields.Optional("brow", brow);
    fields.Optional("mouth", mouth);
    fields.Optional("spot", spot);
    fields.Optional("cheek", cheek);
    fields.Optional("mark", mark);
    fields.Optional("line", line);
    fields.Optional("patch", patch);
    fields.Optional("widths", widths);
    fields.Optional("lift", lift);
    fields.Expect(!widths.empty() && line.size() != 1, "a line needs two points and a width");
    // Drawing divides by some of these sizes, so values close to zero are refused as well.
    for (const auto& size : {spot, cheek, patch, eye ? std::optional(eye->size) : std::nullopt,
                             brow ? std::optional(brow->size) : std::nullopt})
        fields.Expect(!size || (size->x > 1e-4f && size->y > 1e-4f), "sizes are above zero");
}

Surface DecalRecipe::Draw(Expression expression, bool mirrored, const Stroke& stroke) const {
    if (eye) return eye->Draw(expression, mirrored).surface;
    if (brow) return brow->Draw(expression).surface;
    if (mouth) return mouth->Draw(expression).surface;
    if (spot) return Spot(*spot);
    if (cheek) return Spot(*cheek * (expression == Expression::Happy ? HappyCheeks : 1.f));
    if (patch) return Patch(*patch);
    if (!mark.empty()) return Mark(Outline(stroke.Through(mark)));
    // A line takes only its curve and steps from the stroke; it is left open.
    return Line(Stroke{.curved = stroke.curved, .closed = false, .steps = stroke.steps}.Through(line), widths);
}

}  // namespace bake
