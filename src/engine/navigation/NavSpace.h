#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"

namespace engine {

class NavAgent;
class NavMesh;
class NavObstacle;
class NavTiles;

/// The world's one navigation mesh with everything on it, and its step in the frame.
class NavSpace {
public:
    NavSpace();
    ~NavSpace();

    /// Null takes the mesh away.
    void Use(std::shared_ptr<const NavMesh> mesh);
    NavTiles* Tiles() const { return tiles.get(); }

    /// Lets the agents find their feet again after a carving.
    void NoteCarving();

    /// The enabled ones.
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;

private:
    void Step();

    std::unique_ptr<NavTiles> tiles;
    base::Subscription stepping;
};

}  // namespace engine
