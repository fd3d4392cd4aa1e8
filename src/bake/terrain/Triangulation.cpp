/*
 * Splits each chunk of a height field into two large triangles and halves those where the land
 * needs it. The constructor gives every corner that a cut can add an error, working from the
 * smallest triangles up, and Cover then cuts wherever that error exceeds the one asked for. As no
 * corner's error is less than those of the cuts below it, chunks can be covered in any order.
 * `field` is kept by reference and must outlive the object.
 */
#include "bake/terrain/Triangulation.h"

namespace bake {
namespace {

constexpr int ChunkCells = engine::LandFile::ChunkCells;
constexpr float Always = std::numeric_limits<float>::max();

}  // namespace

Triangulation::Triangulation(const engine::HeightField& field, float rimError)
    : field(field), chunksAcross(field.cells / ChunkCells), errors(field.heights.size()) {
    std::vector<Triangle> largestFirst;
    for (int chunk = 0; chunk < ChunkCount(); ++chunk)
        std::ranges::copy(HalvesOf(chunk), std::back_inserter(largestFirst));
    // Stops at the first triangle whose halves are one cell wide, so every triangle listed has a
    // true middle. `ChunkCells` must be a power of two.
    for (std::size_t i = 0; !largestFirst[i].Halves()[0].Smallest(); ++i)
        std::ranges::copy(largestFirst[i].Halves(), std::back_inserter(largestFirst));

    // First the true errors; then the corners that the rims need, and all that those need, become indispensable.
    for (const float rim : {Always, rimError}) {
        // Backwards, so that both halves are weighed before their whole.
        for (auto triangle = largestFirst.rbegin(); triangle != largestFirst.rend(); ++triangle) Weigh(*triangle, rim);
    }
}

void Triangulation::Weigh(const Triangle& triangle, float rimError) {
    const glm::ivec2 middle = triangle.Middle();
    const float straight = (field.heights[IndexOf(triangle.a)] + field.heights[IndexOf(triangle.b)]) / 2.f;
    float& error = errors[IndexOf(middle)];
    // Ends at 10 and 14 with a middle at 13 give an error of 1. The max also keeps what the
    // neighbour across the long side found for the same corner.
    error = std::max(error, std::abs(straight - field.heights[IndexOf(middle)]));
    for (const Triangle& half : triangle.Halves()) {
        if (!half.Smallest()) error = std::max(error, errors[IndexOf(half.Middle())]);
    }
    // The field's outer edge is left out, as no other chunk meets it there.
    const auto betweenChunks = [&](int line) { return line % ChunkCells == 0 && line > 0 && line < field.cells; };
    if ((betweenChunks(middle.x) || betweenChunks(middle.y)) && error > rimError) error = Always;
}

std::array<Triangulation::Triangle, 2> Triangulation::HalvesOf(int chunk) const {
    const glm::ivec2 low = glm::ivec2(chunk % chunksAcross, chunk / chunksAcross) * ChunkCells, high = low + ChunkCells;
    return {{{low, high, {high.x, low.y}}, {high, low, {low.x, high.y}}}};
}

std::vector<std::uint32_t> Triangulation::Cover(int chunk, float error) const {
    std::vector<std::uint32_t> corners;
    for (const Triangle& half : HalvesOf(chunk)) Cover(half, error, corners);
    return corners;
}

void Triangulation::Cover(const Triangle& triangle, float error, std::vector<std::uint32_t>& corners) const {
    // Smallest is asked first, because the middle of a one-cell diagonal is not a corner of the
    // field.
    if (!triangle.Smallest() && errors[IndexOf(triangle.Middle())] > error) {
        for (const Triangle& half : triangle.Halves()) Cover(half, error, corners);
        return;
    }
    for (const glm::ivec2& corner : {triangle.a, triangle.b, triangle.c}) corners.push_back(IndexOf(corner));
}

}  // namespace bake
