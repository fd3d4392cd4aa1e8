/*
 * Sets a part's place and raises the count by which `Motion::Show` knows not to glide.
 */
#include "engine/replication/NetTransform.h"

#include "engine/scene/Entity.h"

namespace engine {

TIRVAST_COMPONENT(NetTransform);

void NetTransform::Teleport(const Vec3& position, const Quat& rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    ++teleports;
}

}  // namespace engine
