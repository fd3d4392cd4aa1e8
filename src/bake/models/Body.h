#pragma once

#include "bake/models/Coat.h"
#include "bake/models/rig/Skeleton.h"
#include "bake/models/shapes/Shape.h"

namespace bake {

/// A shape in its place in the model, with what it does there.
struct Form {
    enum class Role { Add, Cut, Keep, Paint };

    Form(std::shared_ptr<const Shape> shape, const Mat4& toModel);

    float Distance(const Vec3& point) const { return shape->Distance(engine::TransformPoint(toShape, point)) * scale; }
    /// Cheap, and never more than the true distance.
    float DistanceToBounds(const Vec3& point) const {
        return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
    }

    std::shared_ptr<const Shape> shape;
    Mat4 toModel, toShape;
    float scale;
    Bounds bounds;

    Role role = Role::Add;
    /// A cut without one leaves the colours as they are.
    std::optional<Coat> coat;
    std::vector<std::size_t> bones;
    /// For cloth that hangs over both legs: over how many metres it passes from one side's bones to the other's.
    std::optional<float> drape;
    /// Metres over which it melts into the clay, or over which its paint fades out.
    float blend = 0.f, soft = 0.f;
    /// It acts on its body's forms from this one up to itself.
    std::size_t firstTarget = 0;
};

/// One closed surface of a model: a sculpture of many forms, or one form meshed by itself, with the paint on either.
struct Body {
    SourcePlace place;
    std::vector<Form> forms;
    bool sculpted = false;
    std::optional<float> cell;
    std::optional<int> triangles;
    float crease = 0.f, occlusion = 1.f;
    /// By this share its normals point away from the middle of `puffBounds`.
    float puff = 0.f;
    Bounds puffBounds;
    /// And by this share straight up.
    float skyward = 0.f;
    std::string mesh, material;

    Bounds Extent() const;
    float Distance(const Vec3& point) const;
    /// Painted and skinned. A sculpture has far more triangles than it needs.
    Surface Mesh(const Skeleton& skeleton) const;

private:
    float CarvedDistance(std::size_t form, const Vec3& point) const;
    float NearestAdded(std::size_t first, std::size_t end, const Vec3& point) const;
    float Coverage(std::size_t form, const Vec3& point) const;
    float Cell() const;
    Surface Unpainted() const;
    Skin SkinAt(const Vec3& point, const Skeleton& skeleton) const;
    void Finish(Surface::Vertex& vertex, std::size_t form, const Skeleton& skeleton) const;
};

}  // namespace bake
