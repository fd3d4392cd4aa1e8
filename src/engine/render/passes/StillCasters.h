#pragma once

#include <unordered_map>

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"

namespace engine {

/// Tells which of the meshes that cast shadows have stood still for a while, and so may keep theirs from picture to
/// picture. What the wind sways never stands still, and a new mesh, material or override counts as a move.
class StillCasters {
public:
    /// Once for each picture, before asking.
    void Follow();
    bool Still(const Renderer& renderer) const;

private:
    /// All that decides the shadow of a mesh, but the properties of its material.
    struct Shape {
        Mat4 matrix;
        const Mesh* mesh = nullptr;
        std::uint32_t version = 0;
        const Material* material = nullptr;
        MaterialProperties overrides;
    };
    struct Track {
        Shape shape;
        /// The pictures in which it was last seen, and last changed.
        std::int64_t seen = 0, changed = 0;
    };

    std::unordered_map<const Renderer*, Track> tracks;
    std::int64_t picture = 0;
};

}  // namespace engine
