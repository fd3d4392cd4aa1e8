#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vectors.h"

/// Questions to the scene's navigation mesh. A scene without one has nowhere to walk.
namespace engine::Navigation {

/// The walkable point nearest to `point` in three dimensions, no further than `radius`.
std::optional<Vec3> Sample(const Vec3& point, float radius);

/// Whether one could walk in a straight line from `from` to `to`.
bool IsStraightWay(const Vec3& from, const Vec3& to);

/// Whether a path leads all the way from the mesh near `from` to the mesh near `to`.
bool Connects(const Vec3& from, const Vec3& to);

/// The mesh as it is now, with three corners for each triangle and only rough heights.
std::vector<Vec3> Triangles();

}  // namespace engine::Navigation
