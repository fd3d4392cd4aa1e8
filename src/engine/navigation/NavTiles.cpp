/*
 * Turns the baked cells of a `NavMesh` into Detour polygons and answers questions about them. The
 * constructor sets up the tile cache, the polygon mesh and the query, then adds the layers, each
 * of which becomes a tile of its own. `Carve` and `Fill` change the cache's obstacles and bring
 * the polygons up to date before they return. `Nearest` searches the flat polygons, and `Grounded`
 * goes back through `layerAt` to the cells, and from there to the terrain or the colliders, for
 * the real height.
 */
#include "engine/navigation/NavTiles.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/terrain/Terrain.h"

namespace engine {
namespace {

constexpr int MostHoles = 64;
constexpr int MostPolygonsInTile = 512;
/// Enough to search a whole map.
constexpr int SearchNodes = 32768;
/// How far, in cells, a polygon's edge may stray from the cells' edge.
constexpr float EdgeError = 1.3f;
/// How far a flat polygon may lie from the ground that it stands for.
constexpr float HeightSlack = 6.f;

/// The height of the fixed collider that a built floor is the top of.
std::optional<float> BuiltHeightNear(const Vec3& point) {
    // Starts one step above the point and is three steps long, so it finds floors from one step
    // above to two below.
    const Ray down{point + Axis::Up * NavMesh::HighestStep, -Axis::Up};
    for (const RayHit& hit : Physics::RaycastAll(down, 3.f * NavMesh::HighestStep, {.layers = AllLayers})) {
        // Colliders that belong to a walker are passed over, or anyone standing here would count
        // as floor.
        if (!hit.collider->Owner().GetInParents<NavAgent>()) return hit.point.y;
    }
    return std::nullopt;
}

/// The cell under `spot` or, where a polygon overhangs its cells, one beside it.
std::optional<int> FloorCellAt(const NavMesh::Layer& layer, const Vec2& spot) {
    // The spot's own row comes first, so a cell two to the east wins over one just to the north.
    // Near the tile's rim the clamp keeps the search within this layer.
    for (const int north : {0, -1, 1, -2, 2}) {
        for (const int east : {0, -1, 1, -2, 2}) {
            const glm::ivec2 cell =
                glm::clamp(glm::ivec2(spot / NavMesh::CellSize) + glm::ivec2(east, north), 0, NavMesh::TileCells - 1);
            const int index = cell.y * NavMesh::TileCells + cell.x;
            if (layer.floors[index] != NavMesh::NoFloor) return index;
        }
    }
    return std::nullopt;
}

// Detour hands its finds over in batches. Collecting them all means that no fixed limit cuts the
// result off.
struct PolygonList : dtPolyQuery {
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* found, int count) override {
        polygons.insert(polygons.end(), found, found + count);
    }

    std::vector<dtPolyRef> polygons;
};

}  // namespace

dtStatus NavTiles::Uncompressed::compress(const unsigned char* from, int size, unsigned char* to, int room,
                                          int* written) {
    *written = std::min(size, room);
    std::copy_n(from, *written, to);
    return DT_SUCCESS;
}

dtStatus NavTiles::Uncompressed::decompress(const unsigned char* from, int size, unsigned char* to, int room,
                                            int* written) {
    return compress(from, size, to, room, written);
}

void NavTiles::AllWalkable::process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) {
    // The default filter only lets polygons through that have some flag set, so with 0 here
    // nothing could be walked on.
    std::fill_n(flags, tile->polyCount, 1);
}

NavTiles::NavTiles(std::shared_ptr<const NavMesh> mesh) : source(std::move(mesh)) {
    const Vec3& origin = source->origin;
    const int layerCount = std::max(static_cast<int>(source->layers.size()), 1);
    const dtTileCacheParams cells{.orig = {origin.x, origin.y, origin.z},
                                  .cs = NavMesh::CellSize,
                                  .ch = NavMesh::CellHeight,
                                  .width = NavMesh::TileCells,
                                  .height = NavMesh::TileCells,
                                  .walkableHeight = NavMesh::WalkerHeight,
                                  .walkableRadius = NavMesh::WalkerRadius,
                                  .walkableClimb = NavMesh::HighestStep,
                                  .maxSimplificationError = EdgeError,
                                  .maxTiles = layerCount,
                                  .maxObstacles = MostHoles};
    // Must agree with `cells` on origin and tile size, or the tiles that the cache builds would
    // not fit the grid of `polygons`.
    const dtNavMeshParams tiles{
        {origin.x, origin.y, origin.z}, NavMesh::TileSize, NavMesh::TileSize, layerCount, MostPolygonsInTile};
    // The cache and the query keep the addresses given to them here, which ties them to this
    // object's other members.
    cache.init(&cells, &allocator, &compressor, &finisher);
    polygons.init(&tiles);
    query.init(&polygons, SearchNodes);
    for (const NavMesh::Layer& layer : source->layers) AddLayer(layer);
}

void NavTiles::AddLayer(const NavMesh::Layer& layer) {
    // The header stores these sizes in single bytes, so a tile can have at most 255 cells to a
    // side.
    constexpr unsigned char Side = NavMesh::TileCells;
    const Vec3 low = source->CornerOf(layer);
    const Vec3 high =
        low + Vec3(NavMesh::TileSize, (layer.top - layer.bottom) * NavMesh::CellHeight, NavMesh::TileSize);
    dtTileCacheLayerHeader header{.magic = DT_TILECACHE_MAGIC,
                                  .version = DT_TILECACHE_VERSION,
                                  .tx = layer.column,
                                  .ty = layer.row,
                                  .tlayer = layer.storey,
                                  .bmin = {low.x, low.y, low.z},
                                  .bmax = {high.x, high.y, high.z},
                                  .width = Side,
                                  .height = Side,
                                  .maxx = Side - 1,
                                  .maxy = Side - 1};
    // One area for all floors: Detour would cut polygons apart wherever two meet.
    std::vector<std::uint8_t> areas = layer.floors;
    for (std::uint8_t& area : areas)
        area = area == NavMesh::NoFloor ? DT_TILECACHE_NULL_AREA : DT_TILECACHE_WALKABLE_AREA;

    unsigned char* data = nullptr;
    int size = 0;
    dtCompressedTileRef tile = 0;
    dtBuildTileCacheLayer(&compressor, &header, layer.heights.data(), areas.data(), layer.links.data(), &data, &size);
    // Once added, the data belongs to the cache, which frees it. After a failure it is still ours.
    if (dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, &tile))) dtFree(data);
    // Points into `source`, which stays alive as long as this object does.
    layerAt[{layer.column, layer.row, layer.storey}] = &layer;
    if (dtStatusFailed(cache.buildNavMeshTile(tile, &polygons)))
        Log::Warning("The ground north-east of ({:.0f}, {:.0f}) is too broken to walk", low.x, low.z);
}

std::optional<NavPoint> NavTiles::Nearest(const Vec3& point, float radius) const {
    if (!IsFinite(point)) return std::nullopt;
    // The box is taller than the radius because a polygon may lie off its ground: a radius of 2
    // looks 8 up and down. The distance after grounding then decides.
    const Vec3 reach(radius, radius + HeightSlack, radius);
    PolygonList near;
    query.queryPolygons(&point.x, &reach.x, &filter, &near);

    std::vector<NavPoint> candidates;
    for (const dtPolyRef polygon : near.polygons) {
        NavPoint& candidate = candidates.emplace_back(polygon);
        query.closestPointOnPolyBoundary(polygon, &point.x, &candidate.position.x);
    }
    // Finding the ground is the dear part, and the flat distance tells when no candidate can be nearer.
    const auto flatDistance = [&](const NavPoint& candidate) { return FlatDistance(candidate.position, point); };
    std::ranges::sort(candidates, {}, flatDistance);
    std::optional<NavPoint> nearest;
    for (NavPoint& candidate : candidates) {
        if (flatDistance(candidate) > radius) break;
        candidate.position = Grounded(candidate.polygon, candidate.position);
        const float distance = glm::distance(candidate.position, point);
        // `radius` shrinks to the best distance so far. If a candidate .5 away on the flat turns
        // out 1 away once grounded, the next one at 1.2 on the flat ends the loop without being
        // grounded.
        if (distance <= radius) std::tie(nearest, radius) = std::pair(candidate, distance);
    }
    return nearest;
}

Vec3 NavTiles::Grounded(dtPolyRef polygon, const Vec3& position) const {
    // `polygon` must come from the mesh as it is now, since Detour gives null for a tile that has
    // been replaced.
    const dtMeshHeader& tile = *polygons.getTileByRef(polygon)->header;
    const NavMesh::Layer& layer = *layerAt.at({tile.x, tile.y, tile.layer});
    const Vec3 corner = source->CornerOf(layer);
    const std::optional<int> cell = FloorCellAt(layer, OnMap(position - corner));
    if (!cell) return position;

    // The cell's height tells storeys apart, so that the probe for a built floor starts at the
    // right one.
    const Vec3 rough(position.x, corner.y + layer.heights[*cell] * NavMesh::CellHeight, position.z);
    const Terrain* terrain = layer.floors[*cell] == NavMesh::TerrainFloor ? Terrain::Active() : nullptr;
    // Cells of built floor, and those of terrain while none is active, ask the colliders. Where
    // these have no answer, the cell's own height stands.
    return {rough.x, terrain ? terrain->HeightAt(rough) : BuiltHeightNear(rough).value_or(rough.y), rough.z};
}

dtObstacleRef NavTiles::Carve(const Vec3& foot, float radius, float height) {
    // Walkers move as points, so the hole is wider by a walker's radius. It also starts that much
    // deeper, and the added height keeps its top in place: with a reach of .9 and a height of 2,
    // it runs from .9 below the foot to 2 above it.
    const float reach = radius + NavMesh::WalkerRadius;
    const Vec3 root = foot - Axis::Up * reach;
    dtObstacleRef hole = 0;
    cache.addObstacle(&root.x, reach, height + reach, &hole);
    Rebuild();
    return hole;
}

void NavTiles::Fill(dtObstacleRef hole) {
    cache.removeObstacle(hole);
    Rebuild();
}

void NavTiles::Rebuild() {
    // Adding or removing an obstacle only queues a request, and one update rebuilds no more than
    // one tile, so this repeats until nothing is left to do.
    for (bool done = false; !done;) cache.update(0.f, &polygons, &done);
}

std::vector<Vec3> NavTiles::Triangles() const {
    std::vector<Vec3> corners;
    for (int i = 0; i < polygons.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *polygons.getTile(i);
        // Unused tile slots have no header.
        for (int p = 0; tile.header && p < tile.header->polyCount; ++p) {
            const dtPoly& polygon = tile.polys[p];
            // The triangles fan out from the first corner: five corners give 0 1 2, 0 2 3 and 0 3
            // 4.
            for (int fan = 2; fan < polygon.vertCount; ++fan) {
                for (const int corner : {0, fan - 1, fan}) {
                    const float* at = &tile.verts[3 * polygon.verts[corner]];
                    corners.emplace_back(at[0], at[1], at[2]);
                }
            }
        }
    }
    return corners;
}

}  // namespace engine
