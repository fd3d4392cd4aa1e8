/*
 * Answers questions about the world's current mesh, mostly by snapping the given points to it
 * first. Without a mesh the answers are nothing, false or an empty list.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavRoute.h"
#include "engine/navigation/NavSpace.h"
#include "engine/scene/World.h"

namespace engine::Navigation {
namespace {

/// How far from the mesh the ends of a question may lie.
constexpr float Reach = 2.f;
constexpr float SameSpot = .05f;

NavTiles* Tiles() {
    return Service<NavSpace>().Tiles();
}

std::optional<NavPoint> Nearest(const Vec3& point, float radius) {
    return Tiles() ? Tiles()->Nearest(point, radius) : std::nullopt;
}

}  // namespace

std::optional<Vec3> Sample(const Vec3& point, float radius) {
    const auto nearest = Nearest(point, radius);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

bool IsStraightWay(const Vec3& from, const Vec3& to) {
    const auto start = Nearest(from, Reach);
    if (!start) return false;
    dtRaycastHit hit{};
    Tiles()->query.raycast(start->polygon, &start->position.x, &to.x, &Tiles()->filter, 0, &hit);
    // Detour sets `t` to a huge number when no wall stops the ray, and to the share of the way
    // covered when one does.
    return hit.t >= 1.f;
}

bool Connects(const Vec3& from, const Vec3& to) {
    const auto start = Nearest(from, Reach), goal = Nearest(to, Reach);
    if (!start || !goal) return false;
    NavRoute route(*Tiles(), *start);
    route.Plan(*goal);
    // A plan for a goal that is cut off still ends somewhere, so the end's place decides. Heights
    // are left out because the goal is grounded and the end is not.
    return FlatDistance(route.End(), goal->position) < SameSpot;
}

std::vector<Vec3> Triangles() {
    return Tiles() ? Tiles()->Triangles() : std::vector<Vec3>{};
}

}  // namespace engine::Navigation
