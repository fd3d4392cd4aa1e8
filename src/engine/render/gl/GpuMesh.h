#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A mesh's twin on the device.
class GpuMesh {
public:
    /// Sends the mesh if it has changed, and makes it the source of vertices and indices.
    void Bind(const Mesh& mesh);

    DrawList::Range IndicesAt(int level) const { return levels[level]; }

private:
    void Send(const Mesh& mesh);

    GlBuffer vertices, indices;
    std::vector<DrawList::Range> levels;
    std::optional<std::uint32_t> version;
};

}  // namespace engine
