#pragma once

#include <map>
#include <optional>

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// A point on the mesh, with the polygon that it lies in.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{};
};

/// A `NavMesh` in use: Detour's polygons, made from its cells. They are flat and coarse, so every point that leaves
/// here is first put on the real ground.
class NavTiles {
public:
    explicit NavTiles(std::shared_ptr<const NavMesh> source);

    /// The nearest point in three dimensions, no further than `radius`.
    std::optional<NavPoint> Nearest(const Vec3& point, float radius) const;
    /// `position`, which lies in `polygon`, at the height of the ground there.
    Vec3 Grounded(dtPolyRef polygon, const Vec3& position) const;

    /// Gives 0 when there are too many holes already.
    dtObstacleRef Carve(const Vec3& foot, float radius, float height);
    void Fill(dtObstacleRef hole);

    /// Every polygon as triangles, three corners each.
    std::vector<Vec3> Triangles() const;

    dtNavMeshQuery query;
    const dtQueryFilter filter;

private:
    /// Bundles are compressed as a whole, so layers are kept as they are.
    struct Uncompressed : dtTileCacheCompressor {
        int maxCompressedSize(int size) override { return size; }
        dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
        dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
    };

    struct AllWalkable : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* tile, unsigned char* areas, unsigned short* flags) override;
    };

    void AddLayer(const NavMesh::Layer& layer);
    void Rebuild();

    std::shared_ptr<const NavMesh> source;
    std::map<std::array<int, 3>, const NavMesh::Layer*> layerAt;
    dtTileCacheAlloc allocator;
    Uncompressed compressor;
    AllWalkable finisher;
    dtTileCache cache;
    dtNavMesh polygons;
};

}  // namespace engine
