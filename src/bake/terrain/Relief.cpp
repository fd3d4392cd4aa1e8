/*
 * Builds the ground by running the recipe's steps in order over one height field, each starting
 * from what the last one left. A step digs a pool, lays roads along its paths, or reshapes the
 * ground by its region's weight. Pools record their surface when they are dug, but are sounded
 * only after the last step, because later steps can still move the ground beneath them. Each pool
 * points at its step, so the recipe must outlive the `Relief`.
 */
#include "bake/terrain/Relief.h"

#include "engine/terrain/LandFile.h"

namespace bake {
namespace {

using engine::HeightField;
using engine::SmoothStep;
using engine::Vec2;

constexpr float WidestCell = 1.05f;
/// The share of each terrace that its riser takes.
constexpr float RiserShare = .4f;
/// A pool's bank rises this high over this width, so that the surface always ends in the ground.
constexpr float BankHeight = .35f, BankWidth = 1.5f;
/// The metres from the shore that the bed takes for each metre of depth.
constexpr float BedRun = 2.5f;

int CellsFor(float size) {
    constexpr int Chunk = engine::LandFile::ChunkCells;
    // Rounds up to whole chunks, so that cells come out no wider than `WidestCell`.
    return Chunk * static_cast<int>(std::ceil(size / WidestCell / Chunk));
}

float LevelAt(const ShapingStep& step, const Vec2& spot) {
    // `level` must be set here. Two different levels run along the first shape's line: from 10 to
    // 4 on a path of 60 metres, a spot beside metre 20 gets 8.
    if (step.level->x == step.level->y || step.region.in.empty()) return step.level->x;
    const Spline& line = step.region.in.front().Line();
    return std::lerp(step.level->x, step.level->y, line.NearestTo(spot, line.Length()).along / line.Length());
}

float Reshaped(const ShapingStep& step, const Vec2& spot, float height) {
    const int seed = step.region.seed;
    // The order matters: `level` replaces the height, the next three add to it, and terraces come
    // last so that they also cut the noise into steps.
    if (step.level) height = LevelAt(step, spot);
    if (step.raise) height += *step.raise;
    if (step.noise) height += step.noise->x * MapNoise(spot, step.noise->y, seed, 3);
    // Crests form where the noise crosses 0, since the term is largest there. The other seed keeps
    // them from following the plain noise above.
    if (step.ridges) height += step.ridges->x * (1.f - 2.f * std::abs(MapNoise(spot, step.ridges->y, seed + 1, 3)));
    if (!step.terraces) return height;
    // For terraces of 2 metres, 4.4 becomes 4, 5 stays 5 in the middle of the riser, and 5.6
    // becomes 6.
    const float steps = height / *step.terraces, below = std::floor(steps);
    return (below + SmoothStep(.5f + (steps - below - .5f) / RiserShare)) * *step.terraces;
}

void Reshape(const ShapingStep& step, HeightField& field) {
    // Weights are read from this copy, as the slope at a corner would otherwise depend on which
    // neighbours had already been changed.
    const HeightField before = field;
    ForEachCorner(before, [&](int corner, const Vec2& spot) {
        float& height = field.heights[corner];
        if (const float weight = step.region.WeightAt(spot, before); weight > 0.f)
            height = std::lerp(height, Reshaped(step, spot, height), weight);
    });
}

/// The ground's height at every metre of `line`, averaged over `length`.
std::vector<float> EvenProfile(const Spline& line, const HeightField& field, float length) {
    std::vector<float> profile;
    // Runs past the end so that `LayRoad` can read one sample beyond any spot: a line of 10.4
    // metres gets samples 0 to 11, and its end lies between 10 and 11.
    for (int metre = 0; metre <= line.Length() + 1.f; ++metre) profile.push_back(field.HeightAt(line.At(metre)));
    // Repeated blurring spreads as the root of its count. The ends stay, to meet what the road leads to.
    for (int pass = 0; pass < length * length / 4.f; ++pass) {
        // Each pass needs the last one's values untouched, or the blur would drag heights along
        // the line. A `length` of 12 makes 36 passes.
        const std::vector<float> rougher = profile;
        for (std::size_t i = 1; i + 1 < profile.size(); ++i)
            profile[i] = (rougher[i - 1] + rougher[i] + rougher[i + 1]) / 3.f;
    }
    return profile;
}

void LayRoad(const ShapingStep& step, const MapShape& path, HeightField& field) {
    const std::vector<float> profile = EvenProfile(path.Line(), field, *step.road);
    ForEachCorner(field, [&](int corner, const Vec2& spot) {
        // Only the distance to this one path counts, so `outside`, `slope`, `height` and `patches`
        // have no say over a road.
        const float weight = step.region.Faded(step.region.DistanceTo({&path, 1}, spot, step.region.fade));
        if (weight == 0.f) return;
        const float along = path.Line().NearestTo(spot, field.size).along;
        const auto metre = static_cast<std::size_t>(along);
        const float level = std::lerp(profile[metre], profile[metre + 1], along - metre);
        field.heights[corner] = std::lerp(field.heights[corner], level + step.raise.value_or(0.f), weight);
    });
}

Relief::Pool DigPool(const ShapingStep& step, HeightField& field) {
    // Both fields start as copies just to get the same grid. The surface is filled in below, the
    // depth later by `Sound`.
    Relief::Pool pool{&step, field, field};
    // The lower limit keeps a very shallow pool from dividing by a width of 0.
    const float bedWidth = std::max(step.depth * BedRun, BankWidth);
    ForEachCorner(field, [&](int corner, const Vec2& spot) {
        const float level = pool.surface.heights[corner] = LevelAt(step, spot);
        const float ashore = step.region.DistanceTo(spot, BankWidth + step.region.fade + bedWidth);
        // A pool 2 metres deep has a bed 5 metres wide: 2.5 metres in from the shore it is about
        // 1.41 deep, and from 5 metres on the full 2. Ashore, the bank climbs to .35 above the
        // surface.
        const float shaped = ashore < 0.f
                                 ? level - step.depth * std::sin(engine::Clamp01(-ashore / bedWidth) * engine::Pi / 2.f)
                                 : level + BankHeight * engine::Clamp01(ashore / BankWidth);
        // The weight stays 1 across the whole bank, and only beyond it does the old ground return.
        field.heights[corner] = std::lerp(field.heights[corner], shaped, step.region.Faded(ashore - BankWidth));
    });
    return pool;
}

void Sound(Relief::Pool& pool, const HeightField& field) {
    ForEachCorner(field, [&](int corner, const Vec2& spot) {
        const bool reached = pool.step->region.DistanceTo(spot, BankWidth) < BankWidth;
        const float depth = pool.surface.heights[corner] - field.heights[corner];
        // Ground past the bank can lie lower than the water without being part of the pool. It is
        // marked once it is less than .175 above the surface; higher ground is dry anyway.
        const bool behindBank = !reached && depth > -BankHeight / 2.f;
        pool.depth.heights[corner] = behindBank ? Relief::BehindBank : std::max(depth, -BankHeight);
    });
}

}  // namespace

Relief::Relief(const LandRecipe& recipe) : field(HeightField::Level(recipe.size, CellsFor(recipe.size))) {
    for (const ShapingStep& step : recipe.shape) {
        if (!step.pool.empty()) {
            pools.push_back(DigPool(step, field));
        } else if (step.road) {
            // A later path is levelled on ground that already holds the earlier ones.
            for (const MapShape& path : step.region.in) LayRoad(step, path, field);
        } else {
            Reshape(step, field);
        }
    }
    for (Pool& pool : pools) Sound(pool, field);
}

const Relief::Pool* Relief::PoolAt(const Vec2& spot) const {
    // Where pools overlap, the one dug first is returned.
    const auto wet = std::ranges::find_if(pools, [&](const Pool& pool) { return pool.depth.HeightAt(spot) > 0.f; });
    return wet == pools.end() ? nullptr : &*wet;
}

}  // namespace bake
