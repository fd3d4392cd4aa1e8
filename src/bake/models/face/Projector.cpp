/*
 * Drops the vertices of a flat drawing onto a mesh along the z axis of a frame. The mesh is first
 * brought into that frame, so finding what lies under a point is a test in x and y alone. `Aim`
 * does this twice, once to find the centre and once from a frame moved there, and `Project` then
 * looks up the ground under each vertex and returns the drawing in the space that the mesh came
 * in.
 */
#include "bake/models/face/Projector.h"

namespace bake {
namespace {

/// A point beside the surface is drawn in towards the centre by this much at a time.
constexpr float Retreat = .96f;
constexpr int MostRetreats = 100;

}  // namespace

// Works on its own copy of the mesh. Triangles that face away or stand edge-on are dropped here,
// so `Under` can't hit the back of a head.
Projector::Projector(Surface target, const Mat4& frame) : frame(frame), local(std::move(target)) {
    local.Transform(glm::inverse(frame));
    std::erase_if(local.triangles,
                  [&](const Surface::Triangle& triangle) { return local.FaceNormal(triangle).z <= 0.f; });
}

std::optional<Projector> Projector::Aim(const Surface& target, const Mat4& frame, bool square) {
    const auto center = Projector(target, frame).Under({});
    if (!center) return std::nullopt;
    const Quat facing = square ? engine::LookRotation(center->normal) : engine::NoRotation;
    // The mesh is transformed and culled anew, because a turned frame sees other triangles from
    // the front. Without `square` only the origin moves.
    return Projector(target, frame * engine::Compose(center->position, facing, Vec3(1.f)));
}

std::optional<Surface::Vertex> Projector::Under(const Vec2& point) const {
    std::optional<Surface::Vertex> nearest;
    for (const Surface::Triangle& triangle : local.triangles) {
        const auto corner = [&](int index) -> const Surface::Vertex& { return local.vertices[triangle[index % 3]]; };
        Vec3 shares{};
        // Each share is twice the signed area between the point and the edge opposite that corner,
        // so a negative one means that the point is outside that edge.
        for (int index = 0; index < 3; ++index)
            shares[index] = glm::determinant(
                glm::mat2(Vec2(corner(index + 1).position) - point, Vec2(corner(index + 2).position) - point));
        const float sum = shares.x + shares.y + shares.z;
        // The small tolerance lets a point on an edge shared by two triangles hit at least one of
        // them despite rounding.
        if (sum <= 0.f || std::min({shares.x, shares.y, shares.z}) < -1e-4f * sum) continue;

        shares /= sum;
        // Starts from the corner with the largest share, so what isn't blended below comes whole
        // from one corner. Shares of .2, .5 and .3 pick corner 1.
        Surface::Vertex hit = corner(shares.x > std::max(shares.y, shares.z) ? 0 : shares.y > shares.z ? 1 : 2);
        hit.position = glm::mat3(corner(0).position, corner(1).position, corner(2).position) * shares;
        hit.normal = engine::Normalized(glm::mat3(corner(0).normal, corner(1).normal, corner(2).normal) * shares);
        hit.skin = Skin::Between({corner(0).skin, corner(1).skin, corner(2).skin}, shares);
        // Rising over each facet as the normals say it curves keeps one layer from dipping through another.
        float bulge = 0.f;
        for (int index = 0; index < 3; ++index)
            bulge += shares[index] * glm::dot(corner(index).position - hit.position, corner(index).normal) / 2.f;
        hit.position.z += std::max(bulge, 0.f);
        // Nearest to the plane z = 0 on either side, not the foremost.
        if (!nearest || std::abs(hit.position.z) < std::abs(nearest->position.z)) nearest = hit;
    }
    return nearest;
}

Surface Projector::Project(Surface drawing, float lift, float layerLift) const {
    for (Surface::Vertex& vertex : drawing.vertices) {
        Vec2 point = vertex.position;
        std::optional<Surface::Vertex> under = Under(point);
        // After all 100 steps a point is at about 1.7% of its first distance from the centre,
        // since .96 to the power of 100 is about .017. If even that misses, the vertex lands on
        // the frame's origin, facing forward.
        for (int retreat = 0; !under && retreat < MostRetreats; ++retreat) under = Under(point *= Retreat);
        const Surface::Vertex ground = under.value_or(Surface::Vertex{.normal = engine::Axis::Forward});
        // The old z is still the layer here. With a `lift` of .01 and a `layerLift` of .002, layer
        // 3 floats .016 above the ground.
        vertex.position = ground.position + ground.normal * (lift + layerLift * vertex.position.z);
        vertex.normal = ground.normal;
        vertex.skin = ground.skin;
    }
    drawing.Transform(frame);
    return drawing;
}

}  // namespace bake
