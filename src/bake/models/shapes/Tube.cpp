/*
 * Turns a list of points into cross-sections along a line or spline, then answers distance, extent
 * and meshing from that one list. The constructor first samples centres and radii, then walks the
 * sections in order, because the way travelled and the facing build on the section before. Nothing
 * changes the sections after that.
 */
#include "bake/models/shapes/Tube.h"

#include <glm/gtx/spline.hpp>

namespace bake {

using engine::Normalized;

Tube::Tube(std::span<const Vec4> points, const Settings& settings) : settings(settings) {
    const std::size_t last = points.size() - 1;
    // A spline through two points would be straight, so it gets no extra steps. Four curved points
    // at 5 steps give 3 * 5 + 1 = 16 sections.
    const int steps = settings.curved && last > 1 ? settings.steps : 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec4 before = i > 0 ? points[i - 1] : 2.f * points[0] - points[1];
        const Vec4 after = i + 1 < last ? points[i + 2] : 2.f * points[last] - points[i];
        for (int step = 0; step < steps; ++step) {
            const Vec4 point =
                glm::catmullRom(before, points[i], points[i + 1], after, static_cast<float>(step) / steps);
            // The spline may overshoot below zero between two small radii.
            sections.push_back({Vec3(point), std::max(point.w, 0.f)});
        }
    }
    // The loop stops short of share 1, so the last point is added here.
    sections.push_back({Vec3(points[last]), points[last].w});

    Vec3 facing = settings.facing;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Section& section = sections[i];
        const Section &before = sections[i > 0 ? i - 1 : i], &after = sections[std::min(i + 1, sections.size() - 1)];
        section.heading =
            Normalized(Normalized(section.center - before.center) + Normalized(after.center - section.center));
        section.travelled = before.travelled + glm::distance(before.center, section.center);
        // Carrying the facing on from section to section, less its part along the heading, keeps
        // the rings from twisting. If it was parallel to the heading nothing is left, and the next
        // line picks a new one.
        facing = Normalized(facing - section.heading * glm::dot(facing, section.heading));
        if (facing == Vec3(0.f)) facing = engine::LookRotation(section.heading) * engine::Axis::Up;
        section.facing = facing;
    }
}

std::pair<float, float> Tube::Nearest(const Vec3& point) const {
    float nearest = std::numeric_limits<float>::max(), travelled = 0.f;
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const Section &from = sections[i - 1], &to = sections[i];
        const float length = std::max(to.travelled - from.travelled, 1e-6f);
        const Vec3 axis = (to.center - from.center) / length;
        Vec3 offset = point - from.center;
        // Stretches space so that the flattened section becomes round: with `flat` at .5, an
        // offset of 1 along the facing counts as 2.
        offset += from.facing * (glm::dot(offset, from.facing) * (1.f / settings.flat - 1.f));

        // The ball that touches a cone nearest to a point lies towards its thick end.
        const float taper = std::clamp((from.radius - to.radius) / length, -.99f, .99f);
        const float ahead = glm::dot(offset, axis), aside = glm::length(offset - axis * ahead);
        // Radii 2 and 1 over a length of 2 give a taper of .5, so a point 1 aside touches about
        // .58 nearer the thick end than its plain projection.
        const float touch = std::clamp(ahead - aside * taper / std::sqrt(1.f - taper * taper), 0.f, length);
        const float distance = glm::length(offset - axis * touch) - std::lerp(from.radius, to.radius, touch / length);
        if (distance >= nearest) continue;
        nearest = distance;
        travelled = from.travelled + std::clamp(ahead, 0.f, length);
    }
    // The stretch lengthened distances by up to 1 / flat, so they are scaled back by the most it
    // can have added.
    return {nearest * std::min(settings.flat, 1.f), engine::InverseLerp(0.f, sections.back().travelled, travelled)};
}

Bounds Tube::Extent() const {
    Bounds bounds;
    for (const Section& section : sections) {
        const float reach = section.radius * std::max(settings.flat, 1.f);
        bounds.Include(Bounds{section.center - reach, section.center + reach});
    }
    return bounds;
}

std::vector<Vec3> Tube::Ring(const Section& section, float width, float ahead) const {
    const Vec3 across = glm::cross(section.facing, section.heading);
    std::vector<Vec3> ring;
    for (int side = 0; side < settings.sides; ++side) {
        const float angle = engine::Tau * side / settings.sides;
        // Only the part along the facing is flattened. Both `width` and `ahead` count in radii.
        const Vec3 outwards = across * std::cos(angle) + section.facing * (std::sin(angle) * settings.flat);
        ring.push_back(section.center + (outwards * width + section.heading * ahead) * section.radius);
    }
    return ring;
}

Surface Tube::Mesh() const {
    constexpr float Shoulder = .7f;
    const float dome = settings.blunt ? 0.f : 1.f;
    // A width of 0 draws the whole ring together into one point, which closes the end.
    Rings rings{Ring(sections.front(), 0.f, -dome)};
    if (!settings.blunt) rings.push_back(Ring(sections.front(), Shoulder, -Shoulder));
    for (const Section& section : sections) rings.push_back(Ring(section, 1.f, 0.f));
    if (!settings.blunt) rings.push_back(Ring(sections.back(), Shoulder, Shoulder));
    rings.push_back(Ring(sections.back(), 0.f, dome));
    return Loft(rings);
}

}  // namespace bake
