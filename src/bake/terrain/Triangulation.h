#pragma once

#include "engine/terrain/LandFile.h"

namespace bake {

/// Covers a height field with as few right triangles as an allowed error needs, by halving them along their long
/// side. Each corner knows the worst error of leaving it out, with all that would need it, so no cut ends in the
/// middle of a neighbour's side.
class Triangulation {
public:
    /// Whatever error is asked for later, the rims of the chunks stay within `rimError`.
    Triangulation(const engine::HeightField& field, float rimError);

    int ChunkCount() const { return chunksAcross * chunksAcross; }
    /// Three corners of the field for each triangle.
    std::vector<std::uint32_t> Cover(int chunk, float error) const;

private:
    /// The right angle is at `c`.
    struct Triangle {
        glm::ivec2 a, b, c;

        glm::ivec2 Middle() const { return (a + b) / 2; }
        bool Smallest() const { return std::abs(a.x - b.x) == 1; }
        std::array<Triangle, 2> Halves() const { return {{{c, a, Middle()}, {b, c, Middle()}}}; }
    };

    std::array<Triangle, 2> HalvesOf(int chunk) const;
    int IndexOf(const glm::ivec2& corner) const { return field.Index(corner.x, corner.y); }
    void Weigh(const Triangle& triangle, float rimError);
    void Cover(const Triangle& triangle, float error, std::vector<std::uint32_t>& corners) const;

    const engine::HeightField& field;
    int chunksAcross;
    std::vector<float> errors;
};

}  // namespace bake
