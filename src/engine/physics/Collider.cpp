#include "engine/physics/Collider.h"

#include "engine/fields/Fields.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/CollisionSpace.h"
#include "engine/scene/World.h"

namespace engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("trigger", trigger);
}

void Collider::OnEnable() {
    Service<CollisionSpace>().Add(*this);
}

void Collider::OnDisable() {
    Service<CollisionSpace>().Remove(*this);
}

std::vector<Vec3> Collider::Triangles() const {
    std::vector<Vec3> corners = MakeShape()->Triangles();
    for (Vec3& corner : corners) corner = Owner().Position() + Owner().Rotation() * corner;
    return corners;
}

}  // namespace engine
