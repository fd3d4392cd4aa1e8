/*
 * Init measures the owner's soles, and from then on each late frame settles the model over the
 * ground below the ray's origin, passing through fighters.
 */
#include "game/presentation/characters/FootGroundSnap.h"

namespace game {

TIRVAST_COMPONENT(FootGroundSnap);

void FootGroundSnap::Init(Entity& rayOrigin) {
    rayFrom = &rayOrigin;
    footing = Footing(Owner());
}

void FootGroundSnap::OnLateFrame() {
    if (rayFrom) footing.Settle(*rayFrom, Footing::Fighters::AreIgnored);
}

}  // namespace game
