/*
 * Samples a square grid of heights at any spot: the height lies on the cell's flat triangle, and
 * the normal comes from heights one cell away on each side.
 */
#include "engine/terrain/HeightField.h"

namespace engine {

HeightField HeightField::Level(float size, int cells, float height) {
    return {size, cells, std::vector<float>(static_cast<std::size_t>(cells + 1) * (cells + 1), height)};
}

float HeightField::HeightAt(const Vec2& spot) const {
    const Vec2 grid = glm::clamp((spot + size / 2.f) / Spacing(), 0.f, static_cast<float>(cells));
    // At the far edge the cell stays the last one. With 4 cells, grid 4 gives cell 3 and 1 within
    // it, so that the corner at `cell.x + 1` exists.
    const glm::ivec2 cell = glm::clamp(glm::ivec2(grid), 0, cells - 1);
    const Vec2 within = grid - Vec2(cell);
    const float southEast = heights[Index(cell.x + 1, cell.y)];
    const float northWest = heights[Index(cell.x, cell.y + 1)];
    // The south-west triangle, its diagonal included; the other half is measured back from the
    // north-east corner.
    if (within.x + within.y <= 1.f) {
        const float southWest = heights[Index(cell.x, cell.y)];
        return southWest + (southEast - southWest) * within.x + (northWest - southWest) * within.y;
    }
    const float northEast = heights[Index(cell.x + 1, cell.y + 1)];
    return northEast + (northWest - northEast) * (1.f - within.x) + (southEast - northEast) * (1.f - within.y);
}

Vec3 HeightField::NormalAt(const Vec2& spot) const {
    const Vec2 east(Spacing(), 0.f), north(0.f, Spacing());
    // With a spacing of 2 and ground rising 1 per metre eastwards this is (-4, 4, 0), a slope of
    // 45 degrees.
    return glm::normalize(Vec3(HeightAt(spot - east) - HeightAt(spot + east), 2.f * Spacing(),
                               HeightAt(spot - north) - HeightAt(spot + north)));
}

}  // namespace engine
