/*
 * Follows one walker along a Detour corridor, the chain of polygons from where it stands to where
 * it is going. `Plan` lays the chain, `Move` shifts its front as the walker slides along, and
 * `NextCorner` reads the next turn from it. `position` holds the grounded point, while the
 * corridor keeps its own flat one.
 */
#include "engine/navigation/NavRoute.h"

#include <limits>
#include <span>

namespace engine {
namespace {

constexpr int MostPolygons = 2048;
constexpr int MostCorners = 256;
/// How far ahead a walker looks for a straighter way than the one that the polygons' edges suggested.
constexpr float ShortcutRange = 20.f;

Vec3 PointAt(const float* coordinates) {
    return {coordinates[0], coordinates[1], coordinates[2]};
}

template <int Most>
struct Corners {
    Corners(dtPathCorridor& corridor, NavTiles& tiles) {
        std::array<unsigned char, Most> flags;
        std::array<dtPolyRef, Most> polygons;
        count = corridor.findCorners(&points[0].x, flags.data(), polygons.data(), Most, &tiles.query, &tiles.filter);
    }

    std::array<Vec3, Most> points;
    int count;
};

}  // namespace

NavRoute::NavRoute(NavTiles& tiles, const NavPoint& start) : tiles(tiles), position(start.position) {
    corridor.init(MostPolygons);
    corridor.reset(start.polygon, &position.x);
}

void NavRoute::Move(const Vec3& offset) {
    const Vec3 wanted = position + offset;
    corridor.movePosition(&wanted.x, &tiles.query, &tiles.filter);
    position = tiles.Grounded(corridor.getFirstPoly(), PointAt(corridor.getPos()));
}

void NavRoute::Plan(const NavPoint& goal) {
    // One less than the corridor's room, since `setCorridor` asserts that a path is shorter than
    // that.
    std::array<dtPolyRef, MostPolygons - 1> path;
    int count = 0;
    float clearShare = 0.f;
    tiles.query.raycast(corridor.getFirstPoly(), &position.x, &goal.position.x, &tiles.filter, &clearShare, nullptr,
                        path.data(), &count, path.size());
    // A clear ray already gives a path and spares the search. It ignores height, so it may end on
    // another storey than the goal's, which the last polygon gives away.
    if (clearShare < 1.f || count == 0 || path[count - 1] != goal.polygon) {
        tiles.query.findPath(corridor.getFirstPoly(), goal.polygon, &position.x, &goal.position.x, &tiles.filter,
                             path.data(), &count, path.size());
    }
    if (count == 0) return Clear();
    Vec3 end{};
    // A search for an unreachable goal ends in the nearest polygon it got to, so the end is pulled
    // onto that one.
    tiles.query.closestPointOnPolyBoundary(path[count - 1], &goal.position.x, &end.x);
    corridor.setCorridor(&end.x, path.data(), count);
}

void NavRoute::NudgeEnd(const Vec3& goal) {
    corridor.moveTargetPosition(&goal.x, &tiles.query, &tiles.filter);
}

void NavRoute::Clear() {
    corridor.reset(corridor.getFirstPoly(), &position.x);
}

Vec3 NavRoute::End() const {
    return PointAt(corridor.getTarget());
}

Vec3 NavRoute::NextCorner() {
    const Corners<4> ahead(corridor, tiles);
    if (ahead.count < 2) return ahead.count == 0 ? End() : ahead.points[0];
    // This changes the corridor, not `ahead`, so a shortcut shows from the next call on.
    corridor.optimizePathVisibility(&ahead.points[1].x, ShortcutRange, &tiles.query, &tiles.filter);
    return ahead.points[0];
}

float NavRoute::Length() {
    const Corners<MostCorners> ahead(corridor, tiles);
    float length = 0.f;
    Vec3 from = position;
    for (const Vec3& corner : std::span(ahead.points).first(ahead.count))
        length += FlatDistance(std::exchange(from, corner), corner);
    // Counts the rest of the way when `MostCorners` cut the list short.
    return length + FlatDistance(from, End());
}

bool NavRoute::Intact() {
    return corridor.isValid(MostPolygons, &tiles.query, &tiles.filter);
}

}  // namespace engine
