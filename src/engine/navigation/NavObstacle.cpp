/*
 * Keeps one hole in the tiles in step with the entity. `NavSpace::Step` calls `Carve`, which opens
 * a new hole only once the entity has moved a cell's size or more, and disabling closes it.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/fields/Fields.h"
#include "engine/navigation/NavSpace.h"
#include "engine/navigation/NavTiles.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(NavObstacle);

void NavObstacle::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

void NavObstacle::OnEnable() {
    Service<NavSpace>().obstacles.push_back(this);
}

void NavObstacle::OnDisable() {
    std::erase(Service<NavSpace>().obstacles, this);
    Fill();
}

void NavObstacle::Carve() {
    if (hole && FlatDistance(carvedAt, Owner().Position()) < NavMesh::CellSize) return;
    Fill();
    NavSpace& space = Service<NavSpace>();
    carvedAt = Owner().Position();
    hole = space.Tiles()->Carve(carvedAt, radius, height);
    // After a 0 there is no hole to skip by, so the next step tries again.
    if (hole) space.NoteCarving();
}

void NavObstacle::Fill() {
    if (!hole) return;
    NavSpace& space = Service<NavSpace>();
    space.Tiles()->Fill(std::exchange(hole, 0));
    space.NoteCarving();
}

}  // namespace engine
