/*
 * Draws where a particle starts and which way it flies. `DrawUnplaced` picks both in the shape's
 * own space, and `Draw` then scales, turns and moves the result.
 */
#include "engine/particles/EmitterShape.h"

#include "engine/fields/Fields.h"

namespace engine {
namespace {

/// A share of the radius, spread evenly over the area or volume of the filled part.
float DrawDepth(float thickness, float dimensions, RandomStream& random) {
    // Area grows with the square of the radius and volume with its cube, so the draw is even
    // between those powers and the root leads back. On a disc, a thickness of .5 gives a hollow of
    // .25, and a draw of .64 becomes a depth of .8.
    const float hollow = std::pow(1.f - Clamp01(thickness), dimensions);
    return std::pow(random.Range(hollow, 1.f), 1.f / dimensions);
}

Vec3 DrawOnCircle(RandomStream& random) {
    const float turn = random.Range(0.f, Tau);
    return {std::cos(turn), std::sin(turn), 0.f};
}

EmitterShape::Birth DrawUnplaced(const EmitterShape& shape, RandomStream& random) {
    using enum EmitterShape::Kind;
    switch (shape.kind) {
        case Point: return {Vec3(0.f), Axis::Forward};
        case Sphere: {
            const Vec3 outwards = random.OnUnitSphere();
            return {outwards * (shape.radius * DrawDepth(shape.thickness, 3.f, random)), outwards};
        }
        case Cone: {
            const Vec3 outwards = DrawOnCircle(random);
            const float depth = DrawDepth(shape.thickness, 2.f, random);
            // Straight ahead in the middle and the full `angle` at the rim: 25 degrees become 12.5
            // halfway out.
            const float lean = Radians(shape.angle) * depth;
            return {outwards * (shape.radius * depth), outwards * std::sin(lean) + Axis::Forward * std::cos(lean)};
        }
        case Circle: {
            const Vec3 outwards = DrawOnCircle(random);
            return {outwards * (shape.radius * DrawDepth(shape.thickness, 2.f, random)), outwards};
        }
        case Box: return {Vec3{random.Value(), random.Value(), random.Value()} - .5f, Axis::Forward};
    }
    std::unreachable();
}

}  // namespace

void EmitterShape::Describe(Fields& fields) {
    fields.Optional("kind", kind);
    fields.Optional("radius", radius);
    fields.Optional("thickness", thickness);
    fields.Optional("angle", angle);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
}

EmitterShape::Birth EmitterShape::Draw(RandomStream& random) const {
    const Birth unplaced = DrawUnplaced(*this, random);
    // The direction is turned but not scaled, which would spoil its length of one.
    return {position + rotation * (unplaced.position * scale), rotation * unplaced.direction};
}

}  // namespace engine
