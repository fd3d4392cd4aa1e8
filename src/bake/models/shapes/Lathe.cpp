/*
 * Turns a flat section of radius and height about the y axis. The true section gives the mesh and
 * the extent, while a copy widened through the axis gives the distance. Swell narrows the radius
 * in the folds for both Distance and Mesh, so the two describe the same pleats.
 */
#include "bake/models/shapes/Lathe.h"

namespace bake {
namespace {

// An edge along the axis takes a detour to −radius. The section (0,0), (1,0), (1,2), (0,2) gains
// (−1,2) and (−1,0), so the point (0,1) lies 1 deep instead of 0.
Outline ThroughAxis(const Outline& section) {
    const float radius = section.Extent(0.f).max.x;
    const std::vector<Vec2>& points = section.Points();
    std::vector<Vec2> deep;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 &point = points[i], &next = points[(i + 1) % points.size()];
        deep.push_back(point);
        if (point.x <= 0.f && next.x <= 0.f) deep.insert(deep.end(), {{-radius, point.y}, {-radius, next.y}});
    }
    return Outline(std::move(deep));
}

}  // namespace

Lathe::Lathe(Outline outline, const Settings& settings)
    : section(std::move(outline)), deepSection(ThroughAxis(section)), settings(settings) {}

Outline Lathe::SectionOf(std::vector<Vec2> line, float wall) {
    // Left normals point to the axis only while the line runs upwards.
    if (line.front().y > line.back().y) std::ranges::reverse(line);
    if (wall > 0.f) {
        const std::vector<Vec2> inwards = LeftNormals(line);
        for (std::size_t i = inwards.size(); i-- > 0;) line.push_back(line[i] + inwards[i] * wall);
    } else {
        line.insert(line.end(), {{0.f, line.back().y}, {0.f, line.front().y}});
    }
    for (Vec2& point : line) point.x = std::max(point.x, 0.f);
    return Outline(std::move(line));
}

float Lathe::Swell(float degreesFromBack) const {
    // The wave starts at a ridge, and a whole number of pleats also ends it at one, so a full turn
    // closes.
    const float wave = std::cos(engine::Tau * settings.pleats.x * (degreesFromBack / settings.arc + .5f));
    return 1.f - settings.pleats.y * (1.f - wave) / 2.f;
}

float Lathe::Distance(const Vec3& point) const {
    const float radius = glm::length(engine::Flat(point)), fromBack = engine::YawOf(-point);
    const float distance = deepSection.Distance({radius / Swell(fromBack), point.y});
    if (settings.arc >= 360.f) return distance;
    // With an arc of 180, a point at radius 2 and 120° from the back is 2 · sin 30° = 1 past the
    // cut. Beyond 90° the axis is nearest, hence the clamp.
    const float beyond = std::clamp(std::abs(fromBack) - settings.arc / 2.f, -90.f, 90.f);
    return Overlap(distance, radius * std::sin(engine::Radians(beyond)));
}

Bounds Lathe::Extent() const {
    const Bounds flat = section.Extent(0.f);
    return {{-flat.max.x, flat.min.y, -flat.max.x}, {flat.max.x, flat.max.y, flat.max.x}};
}

Surface Lathe::Mesh() const {
    const bool whole = settings.arc >= 360.f;
    const int perPleat = 2 * static_cast<int>(settings.pleats.x);
    // A multiple of twice the pleats puts a ring on each ridge and valley: 8 pleats and 40 sides
    // give 32.
    const int sides = perPleat > 0 ? perPleat * std::max(1, settings.sides / perPleat) : settings.sides;
    // A plain lathe turns a face, not an edge, to the front: four sides make a box.
    const float lead = whole && perPleat == 0 ? .5f : 0.f;

    Rings rings(sides + 1);
    for (int side = 0; side <= sides; ++side) {
        // In a full turn the last ring repeats the first, because Loft does not join the ends of
        // the row.
        const float fromBack = settings.arc * (((whole ? side % sides : side) + lead) / sides - .5f);
        const Vec3 outwards = -engine::DirectionOfYaw(fromBack) * Swell(fromBack);
        for (const Vec2& point : section.Points())
            rings[side].push_back(outwards * point.x + engine::Axis::Up * point.y);
    }
    Surface surface = Loft(rings);
    if (whole) return surface;

    Surface cap = section.Fill();
    for (const auto* ring : {&rings.front(), &rings.back()}) {
        cap.Flip();
        // Fill keeps the order of the section's points, as the rings do, so one index serves both.
        for (std::size_t i = 0; i < ring->size(); ++i) cap.vertices[i].position = (*ring)[i];
        surface.Append(cap);
    }
    return surface;
}

}  // namespace bake
