/*
 * Builds the ribbon anew for each list it is submitted to, as its shape depends on the eye.
 * SectionsOf turns each point into a cut square to both the line and the view; Submit joins
 * neighbouring cuts with quads and has AddCap round the ends. WorldBounds works from points and
 * widths alone, so it needs no eye.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {

TIRVAST_COMPONENT(LineRenderer);

namespace {

/// A cut across the ribbon.
struct Section {
    Vec3 center, side, ahead;
    float u;
    Color color;

    /// `across` runs from −1 to 1, and `along` is measured in half widths too.
    Triangles::Vertex At(float across, float along = 0.f) const {
        // An `across` of −1 gives a v of 0, and 1 gives 1. `along` moves only the position, so a
        // cap keeps the u and color of its end.
        return {center + side * across + ahead * along, {u, .5f + .5f * across}, color};
    }
};

std::vector<Section> SectionsOf(const LineRenderer& line, const View& eye) {
    const std::vector<Vec3>& points = line.points;
    std::vector<float> lengths{0.f};
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(points[i - 1], points[i]));

    std::vector<Section> sections;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float u = InverseLerp(0.f, lengths.back(), lengths[i]);
        const float halfWidth = line.width * line.widthAlong.At(u) * .5f;
        // Inner points look from the one before to the one after, so both quads at a bend share
        // one cut; an end stands in for the neighbour it lacks.
        const Vec3 ahead = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        const Vec3 side = Normalized(glm::cross(eye.Orthographic() ? eye.forward : points[i] - eye.position, ahead));
        sections.push_back({points[i], side * halfWidth, ahead * halfWidth, u, line.colorAlong.At(u)});
    }
    return sections;
}

// Adds a fan of `corners` + 1 triangles over half a circle: 1 corner gives angles of 0, 90 and 180
// degrees, so two triangles. A `direction` of −1 flips both axes, which points the cap backwards
// yet keeps the winding.
void AddCap(Triangles& triangles, const Section& end, float direction, int corners) {
    const auto center = static_cast<std::uint32_t>(triangles.vertices.size());
    triangles.vertices.push_back(end.At(0.f));
    for (int i = 0; i <= corners + 1; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(corners + 1);
        triangles.vertices.push_back(end.At(direction * std::cos(angle), direction * std::sin(angle)));
        if (i > 0) triangles.indices.insert(triangles.indices.end(), {center, center + i, center + i + 1});
    }
}

}  // namespace

Bounds LineRenderer::WorldBounds() const {
    if (points.size() < 2) return {};
    float widest = widthAlong.At(0.f);
    for (const Curve::Key& key : widthAlong.keys) widest = std::max(widest, key.value);
    Bounds bounds;
    // The ribbon reaches half its width to each side, but the box takes the whole: 2 metres
    // instead of 1 for a width of 2 and a widest of 1.
    for (const Vec3& point : points) bounds.Include(Bounds{point - width * widest, point + width * widest});
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    const std::vector<Section> sections = SectionsOf(*this, list.Eye());
    Triangles triangles;
    for (std::size_t i = 1; i < sections.size(); ++i)
        triangles.AddQuad(
            {sections[i - 1].At(-1.f), sections[i - 1].At(1.f), sections[i].At(1.f), sections[i].At(-1.f)});
    if (capVertices > 0) {
        AddCap(triangles, sections.front(), -1.f, capVertices);
        AddCap(triangles, sections.back(), 1.f, capVertices);
    }
    list.Add(*this, triangles);
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("width", width);
    fields.Optional("widthAlong", widthAlong);
    fields.Optional("colorAlong", colorAlong);
    fields.Optional("capVertices", capVertices);
}

}  // namespace engine
