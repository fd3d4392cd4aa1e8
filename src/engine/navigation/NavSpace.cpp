/*
 * Runs navigation in its phase of the frame: obstacles carve first, then the agents on the mesh
 * step. Both are held as plain pointers, and `Use` cuts their ties to the old tiles before it
 * replaces them.
 */
#include "engine/navigation/NavSpace.h"

#include "engine/navigation/Crowding.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavTiles.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"

namespace engine {

NavSpace::NavSpace() : stepping(World::Current().At(FramePhase::Navigation).Subscribe([this] { Step(); })) {}

NavSpace::~NavSpace() = default;

void NavSpace::Use(std::shared_ptr<const NavMesh> mesh) {
    for (NavAgent* agent : agents) agent->LeaveMesh();
    for (NavObstacle* obstacle : obstacles) obstacle->hole = 0;
    tiles = mesh ? std::make_unique<NavTiles>(std::move(mesh)) : nullptr;
}

void NavSpace::NoteCarving() {
    for (NavAgent* agent : agents) agent->RecoverFromCarving();
}

void NavSpace::Step() {
    if (!tiles) return;
    for (NavObstacle* obstacle : obstacles) obstacle->Carve();
    // Obstacles still carve while time stands still.
    if (Time::Delta() <= 0.f) return;

    std::vector<Walker> crowd;
    for (NavAgent* agent : agents) {
        if (agent->OnMesh()) crowd.push_back(agent->AsWalker());
    }
    // The list is complete before the first agent steps, so each is handed the whole crowd, itself
    // included.
    for (const Walker& walker : crowd) walker.agent->Step(walker, crowd);
}

}  // namespace engine
