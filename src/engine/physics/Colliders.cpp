#include "engine/physics/Colliders.h"

#include "engine/fields/Fields.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/renderers/MeshField.h"

namespace engine {

TIRVAST_COMPONENT(BoxCollider);
TIRVAST_COMPONENT(SphereCollider);
TIRVAST_COMPONENT(CapsuleCollider);
TIRVAST_COMPONENT(MeshCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("size", size);
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape() const {
    auto shape = std::make_unique<CollisionShape>();
    shape->AddBox(center * Owner().WorldScale(), glm::abs(size * Owner().WorldScale()));
    return shape;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape() const {
    const Vec3 stretch = glm::abs(Owner().WorldScale());
    auto shape = std::make_unique<CollisionShape>();
    shape->AddSphere(center * Owner().WorldScale(), radius * std::max({stretch.x, stretch.y, stretch.z}));
    return shape;
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

std::unique_ptr<CollisionShape> CapsuleCollider::MakeShape() const {
    const Vec3 stretch = glm::abs(Owner().WorldScale());
    auto shape = std::make_unique<CollisionShape>();
    shape->AddCapsule(center * Owner().WorldScale(), radius * std::max(stretch.x, stretch.z), height * stretch.y);
    return shape;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("mesh", mesh);
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape() const {
    auto shape = std::make_unique<CollisionShape>();
    if (!mesh) return shape;
    std::vector<Vec3> corners;
    for (const std::uint32_t index : mesh->indices) corners.push_back(mesh->positions[index] * Owner().WorldScale());
    shape->AddMesh(corners);
    return shape;
}

std::unique_ptr<CollisionShape> TerrainCollider::MakeShape() const {
    auto shape = std::make_unique<CollisionShape>();
    shape->AddHeightField(ground->field);
    for (const Trunk& trunk : ground->trunks)
        shape->AddCylinder(trunk.foot + Axis::Up * (trunk.height / 2.f), trunk.radius, trunk.height);
    return shape;
}

}  // namespace engine
