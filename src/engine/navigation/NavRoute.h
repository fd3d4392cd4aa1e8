#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavTiles.h"

namespace engine {

/// Where one walker stands on the mesh, and the polygons between there and where it is going.
class NavRoute {
public:
    NavRoute(NavTiles& tiles, const NavPoint& start);

    const Vec3& Position() const { return position; }
    /// Slides along the mesh's edges.
    void Move(const Vec3& offset);

    /// Finds the way to `goal`, or to the point nearest to it that can be reached.
    void Plan(const NavPoint& goal);
    /// Drags the end over the mesh, which is cheap but only good for short ways.
    void NudgeEnd(const Vec3& goal);
    void Clear();

    Vec3 End() const;
    /// The point to walk straight to now.
    Vec3 NextCorner();
    float Length();

    /// False once a carving has replaced one of the polygons.
    bool Intact();

private:
    NavTiles& tiles;
    dtPathCorridor corridor;
    Vec3 position;
};

}  // namespace engine
