/*
 * Builds a navigation mesh from gathered geometry with Recast, one square tile at a time.
 * BuildNavMesh measures the geometry, lays a grid of tiles over it and lets a TileBuilder append
 * each tile's storeys to the mesh. A TileBuilder fills a solid height field with terrain and
 * triangles, derives the open space above it, narrows that to where the walker fits and cuts it
 * into layers. Only when all tiles are there does DropIslands run, since a stretch of floor may
 * cross many of them.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <recastnavigation/Recast.h>

#include "engine/navigation/NavIslands.h"

namespace engine {
namespace {

// Adding a half rounds to the nearest cell, so that a quotient just below a whole number does not
// lose one. The results are 2 cells of radius, 18 of height and 5 of step.
constexpr int RadiusCells = static_cast<int>(NavMesh::WalkerRadius / NavMesh::CellSize + .5f);
constexpr int HeightCells = static_cast<int>(NavMesh::WalkerHeight / NavMesh::CellHeight + .5f);
constexpr int StepCells = static_cast<int>(NavMesh::HighestStep / NavMesh::CellHeight + .5f);
/// A tile looks this far into its neighbours, so that both agree on their common edge.
constexpr int BorderCells = RadiusCells + 3;
// With a border of 2 + 3 = 5 cells on each side, the field is 64 + 10 = 74 cells wide.
constexpr int FieldCells = NavMesh::TileCells + 2 * BorderCells;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool IsGentle(const Vec3& normal) {
    return AngleBetween(normal, Axis::Up) <= NavMesh::SteepestSlope;
}

Bounds BoundsOf(const NavGeometry& geometry) {
    Bounds bounds;
    for (const Vec3& corner : geometry.solids) bounds.Include(corner);
    if (const HeightField& field = geometry.ground.field; field.cells > 0) {
        const auto [lowest, highest] = std::ranges::minmax(field.heights);
        bounds.Include(geometry.groundPosition + Vec3(-field.size / 2.f, lowest, -field.size / 2.f));
        bounds.Include(geometry.groundPosition + Vec3(field.size / 2.f, highest, field.size / 2.f));
    }
    // AddTerrain measures from the bottom of the box, so this margin gives even the lowest ground
    // a span about 10 cells tall. The one above leaves headroom over the highest floor.
    bounds.min.y -= 1.f;
    bounds.max.y += NavMesh::WalkerHeight;
    return bounds;
}

/// Turns the geometry over one tile into that tile's layers.
class TileBuilder {
public:
    TileBuilder(const NavGeometry& geometry, const Bounds& whole, int column, int row)
        : geometry(geometry), column(column), row(row) {
        // The box begins a border outside its tile: column 1 starts at 16 - 1.25 = 14.75 from the
        // whole's edge. Its height is that of the whole, so levels mean the same in all tiles.
        box.min = whole.min + Vec3(column, 0.f, row) * NavMesh::TileSize -
                  Vec3(BorderCells, 0.f, BorderCells) * NavMesh::CellSize;
        box.max = box.min + Vec3(FieldCells * NavMesh::CellSize, whole.Size().y, FieldCells * NavMesh::CellSize);
        rcCreateHeightfield(&context, *solid, FieldCells, FieldCells, &box.min.x, &box.max.x, NavMesh::CellSize,
                            NavMesh::CellHeight);
    }

    base::Result<> AppendLayers(std::vector<NavMesh::Layer>& layers) {
        if (geometry.ground.field.cells > 0) AddTerrain();
        AddSolids();
        rcFilterLedgeSpans(&context, HeightCells, StepCells, *solid);
        rcFilterWalkableLowHeightSpans(&context, HeightCells, *solid);

        const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        rcBuildCompactHeightfield(&context, HeightCells, StepCells, *solid, *open);
        // Trunks are marked before the erosion, so that the walker's radius is kept clear around
        // them as it is around walls. The erosion also eats 2 cells in from the field's rim, which
        // stays within the border of 5.
        MarkTrunks(*open);
        rcErodeWalkableArea(&context, RadiusCells, *open);

        const Owned<rcHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        // Recast leaves the border out of the layers, so each is 64 by 64 cells, the size that
        // NavMesh::Load demands.
        if (!rcBuildHeightfieldLayers(&context, *open, BorderCells, HeightCells, *storeys))
            return base::Fail("the ground near ({:.0f}, {:.0f}) is too broken to walk", box.Center().x, box.Center().z);
        for (int storey = 0; storey < storeys->nlayers; ++storey) {
            const rcHeightfieldLayer& made = storeys->layers[storey];
            // The lists are copied because Recast's own are freed when storeys goes out of scope.
            const auto cells = [&](const std::uint8_t* first) {
                return std::vector(first, first + made.width * made.height);
            };
            layers.push_back(
                {column, row, storey, made.hmin, made.hmax, cells(made.heights), cells(made.areas), cells(made.cons)});
        }
        return {};
    }

private:
    void AddTerrain() {
        const HeightField& field = geometry.ground.field;
        for (int z = 0; z < FieldCells; ++z) {
            for (int x = 0; x < FieldCells; ++x) {
                // The centre of the cell, in the terrain's own coordinates.
                const Vec2 spot = OnMap(box.min - geometry.groundPosition) + (Vec2(x, z) + .5f) * NavMesh::CellSize;
                if (!field.Extent().Contains(spot)) continue;
                const float height = field.HeightAt(spot) + geometry.groundPosition.y - box.min.y;
                const bool walkable = IsGentle(field.NormalAt(spot)) && !IsBarred(spot);
                // Solid all the way down, so that nothing buried becomes a floor.
                rcAddSpan(&context, *solid, x, z, 0, static_cast<unsigned short>(height / NavMesh::CellHeight + .5f),
                          walkable ? NavMesh::TerrainFloor : NavMesh::NoFloor, 1);
            }
        }
    }

    bool IsBarred(const Vec2& spot) const {
        const Ground& ground = geometry.ground;
        // The nearest sample decides: at a spacing of 2, a spot 5.2 from the edge gives 2.6 and
        // reads sample 3.
        const glm::ivec2 corner(glm::round((spot - ground.field.Extent().min) / ground.field.Spacing()));
        // An empty list bars nothing, and must be ruled out before it is indexed.
        return !ground.barred.empty() && ground.barred[ground.field.Index(corner.x, corner.y)];
    }

    void AddSolids() {
        for (std::size_t i = 0; i < geometry.solids.size(); i += 3) {
            const Vec3 &a = geometry.solids[i], &b = geometry.solids[i + 1], &c = geometry.solids[i + 2];
            const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            // Height needs no test, as the box is as tall as the whole geometry.
            if (high.x < box.min.x || low.x > box.max.x || high.z < box.min.z || low.z > box.max.z) continue;
            // The corners' order decides which way a triangle faces; one that faces down is never
            // gentle, so undersides give no floor.
            const auto floor = IsGentle(glm::cross(b - a, c - a)) ? NavMesh::BuiltFloor : NavMesh::NoFloor;
            // Where merged spans have tops within StepCells of each other, Recast keeps the higher
            // area number, so a walkable surface outranks NoFloor.
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, floor, *solid, StepCells);
        }
    }

    void MarkTrunks(rcCompactHeightfield& open) {
        for (const Trunk& trunk : geometry.ground.trunks) {
            // From below its foot, to catch the ground that falls away on a slope.
            const Vec3 root = geometry.groundPosition + trunk.foot - Axis::Up * (trunk.radius + 1.f);
            // The added height makes up for the lowered root: a trunk of radius .3 and height 5 is
            // marked from 1.3 below its foot to 5 above. The radius is at least one cell, or a
            // thin trunk could slip between cell centres.
            rcMarkCylinderArea(&context, &root.x, std::max(trunk.radius, NavMesh::CellSize),
                               trunk.height + trunk.radius + 1.f, NavMesh::NoFloor, open);
        }
    }

    const NavGeometry& geometry;
    int column, row;
    Bounds box;
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
};

}  // namespace

base::Result<std::shared_ptr<NavMesh>> BuildNavMesh(const NavGeometry& geometry) {
    const Bounds whole = BoundsOf(geometry);
    if (whole.Empty()) return base::Fail("there is neither terrain nor a collider to walk on");
    auto mesh = std::make_shared<NavMesh>();
    mesh->origin = whole.min;
    // Rounded up to cover the far edges: 40 by 20 units make 2.5 by 1.25 tiles, so 3 columns and 2
    // rows.
    const glm::ivec2 tiles(glm::ceil(OnMap(whole.Size()) / NavMesh::TileSize));
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const auto built = TileBuilder(geometry, whole, column, row).AppendLayers(mesh->layers);
            if (!built) return base::Fail(built);
        }
    }
    if (const auto kept = DropIslands(*mesh, geometry.starts); !kept) return base::Fail(kept);
    return mesh;
}

}  // namespace engine
