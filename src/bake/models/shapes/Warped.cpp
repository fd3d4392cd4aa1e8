/*
 * Bends a shape by moving its mesh vertices forwards through the warp, while distance queries go
 * the other way and ask the straight shape at the unwarped point. Both directions share the
 * curvatures and noise offset set in the constructor, so a change to one step needs its
 * counterpart in the other.
 */
#include "bake/models/shapes/Warped.h"

#include <glm/gtc/noise.hpp>

namespace bake {
namespace {

constexpr int ExtentProbes = 8;

/// Rolls the given axis up towards +z.
Vec3 Curl(Vec3 point, int axis, float curvature) {
    // The pivot lies at z = 1 / curvature, which a flat shape doesn't have. With a curvature of pi
    // / 2, a point 1 along the axis at z = 0 turns by 90 degrees and lands at about (.64, .64).
    if (curvature == 0.f) return point;
    const float angle = point[axis] * curvature, radius = 1.f / curvature - point.z;
    point[axis] = radius * std::sin(angle);
    point.z = 1.f / curvature - radius * std::cos(angle);
    return point;
}

Vec3 Uncurl(Vec3 point, int axis, float curvature) {
    if (curvature == 0.f) return point;
    // Scaling by the curvature, not dividing by it, keeps the second part positive for either sign
    // while z * curvature is below 1, so the angle comes out right.
    const Vec2 fromPivot(point[axis] * curvature, 1.f - point.z * curvature);
    point[axis] = std::atan2(fromPivot.x, fromPivot.y) / curvature;
    point.z = (1.f - glm::length(fromPivot)) / curvature;
    return point;
}

}  // namespace

Warped::Warped(std::shared_ptr<const Shape> straight, const Warp& settings, const Bounds& frame, int seed)
    : shape(std::move(straight)),
      warp(settings),
      frame(frame),
      bendCurvature(engine::Radians(warp.bend) / frame.Size().y),
      cupCurvature(engine::Radians(warp.cup) / frame.Size().x),
      noiseOffset(static_cast<float>(seed % 100) * 1.37f) {
    // Has to come before the probes below, since Wander divides by it.
    if (warp.lumpSize <= 0.f) warp.lumpSize = glm::length(frame.Size()) / 4.f;
    const Bounds box = shape->Extent();
    // Probes an 8 by 8 grid on the front and back of the box: probe 9 is (1, 1, 0), probe 64 is
    // (0, 0, 1). The margin covers bulges between them.
    for (int probe = 0; probe < ExtentProbes * ExtentProbes * 2; ++probe) {
        const Vec3 share(probe % ExtentProbes, probe / ExtentProbes % ExtentProbes,
                         probe / ExtentProbes / ExtentProbes);
        extent.Include(Apply(box.min + box.Size() * share / Vec3(ExtentProbes - 1, ExtentProbes - 1, 1)));
    }
    const Vec3 margin = extent.Size() * .03f + 2.f * warp.lumps;
    extent = {extent.min - margin, extent.max + margin};
}

Vec3 Warped::Narrowing(float height) const {
    const Vec2 left = engine::Lerp(Vec2(1.f), warp.taper, engine::InverseLerp(frame.min.y, frame.max.y, height));
    return {left.x, 1.f, left.y};
}

Vec3 Warped::Wander(const Vec3& point) const {
    if (warp.lumps == 0.f) return {};
    const Vec3 at = point / warp.lumpSize + noiseOffset;
    return Vec3(glm::perlin(at + .3f), glm::perlin(at + 17.6f), glm::perlin(at + 41.9f)) * (1.5f * warp.lumps);
}

Vec3 Warped::Apply(Vec3 point) const {
    point = Curl(Curl(point * Narrowing(point.y), 0, cupCurvature), 1, bendCurvature);
    return point + Wander(point);
}

Vec3 Warped::Undo(Vec3 point) const {
    // Reverses the order of Apply. The noise is read at the displaced point, so this is close, not
    // exact, when there are lumps.
    point = Uncurl(Uncurl(point - Wander(point), 1, bendCurvature), 0, cupCurvature);
    // Narrowing leaves y alone, so the height still gives the right scale. The floor avoids
    // dividing by zero where a taper ends in a point.
    return point / glm::max(Narrowing(point.y), .02f);
}

Surface Warped::Mesh() const {
    Surface surface = shape->Mesh();
    // Splits are shared by vertex index, so corners must be joined first, and edges cut before
    // Apply, or there would be nothing to bend.
    surface.Weld();
    const Vec3 size = frame.Size();
    if (warp.divisions > 0) surface.SplitEdgesLongerThan(std::max({size.x, size.y, size.z}) * 1.45f / warp.divisions);
    for (Surface::Vertex& vertex : surface.vertices) vertex.position = Apply(vertex.position);
    return surface;
}

}  // namespace bake
