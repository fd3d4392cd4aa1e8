/*
 * Finds the connected stretches of floor in a finished mesh and clears those that are not wanted.
 * Islands flood-fills across cells, tiles and storeys when it is constructed, giving each floor
 * cell the number of its stretch. DropIslands then picks the numbers to keep, from the starts or
 * by size, blanks the other cells and removes layers left without floor. Both sides count cells in
 * the same order, layer after layer, so the layers must not change until the blanking is done.
 */
#include "engine/navigation/NavIslands.h"

#include <set>

namespace engine {
namespace {

constexpr int Side = NavMesh::TileCells;
constexpr int LayerCells = Side * Side;
constexpr float StartReach = 4.f;

/// Numbers the stretches of floor. A cell is known by its place in the row of all layers' cells.
class Islands {
public:
    explicit Islands(const NavMesh& mesh) : mesh(mesh), islandOf(mesh.layers.size() * LayerCells, None) {
        // Several storeys can share one column and row, so a tile maps to a list of layers. The
        // floods below need this map complete.
        for (int i = 0; i < std::ssize(mesh.layers); ++i)
            tiles[{mesh.layers[i].column, mesh.layers[i].row}].push_back(i);
        for (int cell = 0; cell < std::ssize(islandOf); ++cell) {
            if (IsUnvisitedFloor(cell)) Flood(cell);
        }
    }

    int Of(int cell) const { return islandOf[cell]; }
    // Without any floor, sizes is empty and this gives 0, a number that no cell has; DropIslands
    // then clears everything and fails.
    int Largest() const { return static_cast<int>(std::ranges::max_element(sizes) - sizes.begin()); }

    std::optional<int> Near(const Vec3& point) const {
        std::optional<int> nearest;
        float reach = StartReach;
        for (int cell = 0; cell < std::ssize(islandOf); ++cell) {
            if (islandOf[cell] == None) continue;
            const Vec3 size(NavMesh::CellSize, NavMesh::CellHeight, NavMesh::CellSize);
            const float distance = glm::distance(mesh.origin + Vec3(PlaceOf(cell)) * size, point);
            // The reach shrinks to each closer cell, so the nearest floor within StartReach wins,
            // measured in height as well as in plan.
            if (distance < reach) std::tie(nearest, reach) = std::pair(islandOf[cell], distance);
        }
        return nearest;
    }

private:
    static constexpr int None = -1;

    bool IsUnvisitedFloor(int cell) const {
        return islandOf[cell] == None && mesh.layers[cell / LayerCells].floors[cell % LayerCells] != NavMesh::NoFloor;
    }

    glm::ivec3 PlaceOf(int cell) const {
        const NavMesh::Layer& layer = mesh.layers[cell / LayerCells];
        const int within = cell % LayerCells;
        return {layer.column * Side + within % Side, layer.bottom + layer.heights[within],
                layer.row * Side + within / Side};
    }

    void Flood(int first) {
        // The new entry must come first, as Visit takes the island's number from the length of
        // sizes.
        sizes.push_back(0);
        Visit(first);
        while (!frontier.empty()) {
            const glm::ivec3 place = PlaceOf(frontier.back());
            frontier.pop_back();
            for (const glm::ivec3& step : {glm::ivec3{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}})
                StepTo(place + step);
        }
    }

    void StepTo(const glm::ivec3& place) {
        const auto tile = tiles.find({place.x / Side, place.z / Side});
        // Division rounds towards zero, so x = -1 would give column 0 and find a real tile; hence
        // the test for negative places.
        if (place.x < 0 || place.z < 0 || tile == tiles.end()) return;
        for (const int layer : tile->second) {
            // For x = 70 and z = 130 the tile is (1, 2), and the cell within its layer is 2 * 64 +
            // 6 = 134.
            const int cell = layer * LayerCells + place.z % Side * Side + place.x % Side;
            // Floors 4 levels apart differ by .4 and join; 6 levels make .6, more than
            // HighestStep, and do not.
            const float rise = std::abs(PlaceOf(cell).y - place.y) * NavMesh::CellHeight;
            if (IsUnvisitedFloor(cell) && rise <= NavMesh::HighestStep) Visit(cell);
        }
    }

    void Visit(int cell) {
        // Marked when queued, not when taken out, so that no cell enters the frontier twice.
        islandOf[cell] = static_cast<int>(sizes.size()) - 1;
        ++sizes.back();
        frontier.push_back(cell);
    }

    const NavMesh& mesh;
    std::map<std::pair<int, int>, std::vector<int>> tiles;
    std::vector<int> islandOf, sizes, frontier;
};

}  // namespace

base::Result<> DropIslands(NavMesh& mesh, std::span<const Vec3> starts) {
    const Islands islands(mesh);
    std::set<int> kept;
    if (starts.empty()) kept.insert(islands.Largest());
    for (const Vec3& start : starts) {
        const std::optional<int> island = islands.Near(start);
        if (!island) return base::Fail("there is nowhere to stand near ({}, {}, {})", start.x, start.y, start.z);
        kept.insert(*island);
    }

    int cell = 0;
    for (NavMesh::Layer& layer : mesh.layers) {
        for (std::uint8_t& floor : layer.floors) {
            if (!kept.contains(islands.Of(cell++))) floor = NavMesh::NoFloor;
        }
    }
    // NoFloor is 0, so a highest value of 0 means that the layer has no floor left.
    std::erase_if(mesh.layers, [](const NavMesh::Layer& layer) { return std::ranges::max(layer.floors) == 0; });
    if (mesh.layers.empty()) return base::Fail("there is nowhere to walk");
    return {};
}

}  // namespace engine
