/*
 * Turns a navigation mesh into bytes and back, where Load must read the fields in the order in
 * which Bytes writes them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/Bytes.h"

namespace engine {
namespace {

// Each list needs 64 * 64 = 4096 entries, because Islands indexes heights and floors by cell
// without checking their length.
bool IsWhole(const NavMesh::Layer& layer) {
    constexpr std::size_t Cells = NavMesh::TileCells * NavMesh::TileCells;
    return layer.heights.size() == Cells && layer.floors.size() == Cells && layer.links.size() == Cells;
}

}  // namespace

base::Result<std::shared_ptr<NavMesh>> NavMesh::Load(std::string_view bytes) {
    auto mesh = std::make_shared<NavMesh>();
    ByteReader read(bytes);
    read(mesh->origin, mesh->layers);
    if (!read.Complete() || !IsFinite(mesh->origin) || !std::ranges::all_of(mesh->layers, IsWhole))
        return base::Fail("the navigation mesh is damaged");
    return mesh;
}

std::string NavMesh::Bytes() const {
    ByteWriter write;
    write(origin, layers);
    return std::move(write.bytes);
}

}  // namespace engine
