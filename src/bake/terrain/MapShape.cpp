/*
 * Turns the fields of one shape into a single `Spline`, which then answers how far a spot lies
 * from it. Circles and boxes are first made into points, while outlines and paths bring their own.
 * `Describe` has to run before `DistanceTo` or `Line`, since both read the spline that it sets.
 */
#include "bake/terrain/MapShape.h"

#include "engine/terrain/HeightField.h"

namespace bake {
namespace {

using engine::Vec2;

constexpr int CirclePoints = 16;

Vec2 Heading(float yaw) {
    return engine::OnMap(engine::DirectionOfYaw(yaw));
}

std::vector<Vec2> PointsOfCircle(const engine::Vec3& circle) {
    std::vector<Vec2> points;
    for (int i = 0; i < CirclePoints; ++i)
        points.push_back(Vec2(circle) + Heading(360.f * i / CirclePoints) * circle.z);
    return points;
}

std::vector<Vec2> CornersOfBox(const engine::Vec4& box, float yaw) {
    // The box's `z` and `w` hold its width and depth, halved here to reach from the center to a
    // side.
    const Vec2 center(box), right = Heading(yaw + 90.f) * box.z / 2.f, ahead = Heading(yaw) * box.w / 2.f;
    return {center - right - ahead, center - right + ahead, center + right + ahead, center + right - ahead};
}

}  // namespace

void MapShape::Describe(engine::Fields& fields) {
    std::optional<engine::Vec3> circle;
    std::optional<engine::Vec4> box;
    std::vector<Vec2> outline, path;
    float yaw = 0.f;
    bool sharp = false;
    fields.Optional("circle", circle);
    fields.Optional("box", box);
    fields.Optional("outline", outline);
    fields.Optional("path", path);
    fields.Optional("yaw", yaw);
    fields.Optional("sharp", sharp);
    fields.Optional("width", width);
    // An outline of two points, or a path of one, counts as not given.
    fields.Expect(circle.has_value() + box.has_value() + (outline.size() >= 3) + (path.size() >= 2) == 1,
                  "a shape is one of: circle [x, z, radius], box [x, z, width, depth], outline of three or more "
                  "points, path of two or more");

    if (circle) line.emplace(PointsOfCircle(*circle), true, false);
    if (box) line.emplace(CornersOfBox(*box, yaw), true, true);
    if (outline.size() >= 3) line.emplace(outline, true, sharp);
    // An open line has no inside, so its distances are never negative; `width` is what makes a
    // band of it.
    if (path.size() >= 2) line.emplace(path, false, sharp);
}

}  // namespace bake
