#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Result.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vectors.h"

namespace engine {

/// Where a scene can be walked, as a grid of cells cut into square tiles. Polygons are made from the cells when the
/// scene starts, and again wherever an obstacle carves them.
class NavMesh final : public Asset {
public:
    static constexpr AssetKind Kind{"navigation", ".nav"};

    static constexpr float CellSize = .25f;
    static constexpr float CellHeight = .1f;
    static constexpr int TileCells = 64;
    static constexpr float TileSize = TileCells * CellSize;

    /// The one body that the mesh is made for.
    static constexpr float WalkerRadius = .5f;
    static constexpr float WalkerHeight = 1.8f;
    static constexpr float HighestStep = .5f;
    static constexpr float SteepestSlope = 42.f;

    /// What a cell's floor is made of.
    enum Floor : std::uint8_t { NoFloor, TerrainFloor, BuiltFloor };

    /// One storey of one tile. Its lists run row by row from the south-west.
    struct Layer {
        int column = 0, row = 0, storey = 0;
        /// The lowest and highest floor, in `CellHeight`s above the mesh's origin.
        int bottom = 0, top = 0;
        /// Above `bottom`.
        std::vector<std::uint8_t> heights;
        std::vector<std::uint8_t> floors;
        /// The sides on which each cell joins its neighbour, as Recast writes them.
        std::vector<std::uint8_t> links;

        static void Pack(auto& self, auto& bytes) {
            bytes(self.column, self.row, self.storey, self.bottom, self.top, self.heights, self.floors, self.links);
        }
    };

    static base::Result<std::shared_ptr<NavMesh>> Load(std::string_view bytes);
    std::string Bytes() const;

    Vec3 CornerOf(const Layer& layer) const {
        return origin + Vec3(layer.column * TileSize, layer.bottom * CellHeight, layer.row * TileSize);
    }

    Vec3 origin{0.f};
    std::vector<Layer> layers;
};

}  // namespace engine
