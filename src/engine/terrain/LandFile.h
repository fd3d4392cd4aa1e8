#pragma once

#include "engine/math/Rotations.h"
#include "engine/render/resources/Image.h"
#include "engine/terrain/Ground.h"

namespace engine {

/// What the baker makes of a land recipe.
struct LandFile {
    /// The cells along the side of a chunk.
    static constexpr int ChunkCells = 64;

    /// Triangles over the corners of the height field.
    struct Patch {
        /// How far they stray from the true heights, in metres.
        float error = 0.f;
        std::vector<std::uint32_t> corners;

        static void Pack(auto& self, auto& bytes) { bytes(self.error, self.corners); }
    };

    /// A square of ground, ever coarser. All levels have the same rim, so neighbours meet at any two.
    using Chunk = std::vector<Patch>;

    /// A square RGBA picture, the bottom row first.
    struct Map {
        int side = 0;
        std::vector<std::uint8_t> bytes;

        static void Pack(auto& self, auto& bytes) { bytes(self.side, self.bytes); }
    };

    /// A surface of water or lava, as three corners for each triangle.
    struct Pool {
        std::string name, material;
        std::vector<Vec3> corners;

        static void Pack(auto& self, auto& bytes) { bytes(self.name, self.material, self.corners); }
    };

    struct Copy {
        Vec3 position{};
        Quat rotation = NoRotation;
        float scale = 1.f;
        PackedColor tint{255};
    };

    /// The copies of one model.
    struct Scatter {
        std::string model;
        float drawDistance = 0.f;
        std::uint8_t castsShadows = 0;
        std::vector<Copy> copies;

        static void Pack(auto& self, auto& bytes) {
            bytes(self.model, self.drawDistance, self.castsShadows, self.copies);
        }
    };

    static void Pack(auto& self, auto& bytes) {
        bytes(self.ground, self.chunks, self.colors, self.paving, self.patterns, self.pools, self.scatters);
    }

    Ground ground;
    std::vector<Chunk> chunks;
    /// The soft colours. Alpha above a half glows, and below it turns paving to cobbles.
    Map colors;
    /// The colours of what has a crisp edge. Alpha is the distance from that edge, above a half inside.
    Map paving;
    /// A tile of fine detail: grass, grit, cobbles and rock, one in each channel.
    Map patterns;
    std::vector<Pool> pools;
    std::vector<Scatter> scatters;
};

}  // namespace engine
