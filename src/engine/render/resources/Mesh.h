#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/resources/GpuKey.h"

namespace engine {

/// Up to four bones that move a vertex, with weights that add up to 1.
struct SkinWeights {
    glm::u8vec4 bones{};
    Vec4 weights{1.f, 0.f, 0.f, 0.f};
};

/// A change of shape, such as a blink: how far it moves those vertices that it moves.
struct BlendShape {
    struct Offset {
        std::uint32_t vertex = 0;
        Vec3 position{}, normal{};
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// Fewer triangles over the same vertices.
struct MeshLod {
    std::vector<std::uint32_t> indices;
    /// How far it strays from the full surface, in the mesh's units. It is drawn once that looks too small to see.
    float error = 0.f;
};

/// Triangles. The front of one faces along (p1 − p0) × (p2 − p0). Fill the lists, then call `Changed`.
class Mesh final : public Asset {
public:
    std::vector<Vec3> positions;
    /// Each of these is empty, or has one entry for each position.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// How much a vertex shines by itself, from 0 to 1.
    std::vector<float> glows;
    std::vector<SkinWeights> skin;

    std::vector<std::uint32_t> indices;
    /// Ever coarser.
    std::vector<MeshLod> lods;
    std::vector<BlendShape> blendShapes;
    /// For each bone, from the mesh's space to the bone's at rest.
    std::vector<Mat4> bindPoses;

    /// Measures the mesh again and has it sent to the device before it is next drawn.
    void Changed();
    void RecalculateNormals();

    const Bounds& LocalBounds() const { return bounds; }

    /// Level 0 is the full mesh; level 1 is the first of `lods`.
    std::span<const std::uint32_t> IndicesAt(int level) const { return level == 0 ? indices : lods[level - 1].indices; }
    /// The coarsest level that strays no further than `error`.
    int LevelWithin(float error) const;

    std::uint32_t Version() const { return version; }

private:
    friend class GpuResources;

    Bounds bounds;
    GpuKey key;
    std::uint32_t version = 0;
};

}  // namespace engine
