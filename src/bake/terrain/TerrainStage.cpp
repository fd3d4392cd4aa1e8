/*
 * Bakes a land recipe into one file of bytes. `MakeLand` first finishes the relief, from which the
 * ground's triangles, the pool surfaces and the barred corners are cut. Painting and scattering
 * follow and influence each other: copies keep off the paving, and their shade goes into the
 * paint.
 */
#include "bake/terrain/TerrainStage.h"

#include "bake/terrain/GroundPatterns.h"
#include "bake/terrain/Scatterer.h"
#include "bake/terrain/Triangulation.h"
#include "engine/assets/Bytes.h"
#include "engine/terrain/Land.h"

namespace bake {
namespace {

using engine::LandFile;
using engine::Vec2;

/// How far each level of detail strays from the true heights, in metres.
constexpr std::array LevelErrors{.05f, .15f, .4f, 1.f};
/// A pool's triangles follow its depth this closely, down to where more depth looks no different.
constexpr float PoolError = .25f, DeepestSeen = 1.5f;
constexpr float DeepestWading = .1f;

std::vector<LandFile::Chunk> CutChunks(const engine::HeightField& field) {
    const Triangulation triangulation(field, LevelErrors.front());
    std::vector<LandFile::Chunk> chunks(triangulation.ChunkCount());
    for (int chunk = 0; chunk < std::ssize(chunks); ++chunk) {
        // Each chunk holds its covers from finest to coarsest, all cut from one triangulation.
        for (const float error : LevelErrors) chunks[chunk].push_back({error, triangulation.Cover(chunk, error)});
    }
    return chunks;
}

LandFile::Pool Surface(const Relief::Pool& pool) {
    engine::HeightField seen = pool.depth;
    // Capping the depth turns the deep bed into a flat one, which needs few triangles: 2 and 3
    // metres both count as 1.5.
    for (float& depth : seen.heights) depth = std::min(depth, DeepestSeen);
    const Triangulation triangulation(seen, PoolError);

    LandFile::Pool surface{pool.step->pool, pool.step->material->Path(), {}};
    for (int chunk = 0; chunk < triangulation.ChunkCount(); ++chunk) {
        const std::vector<std::uint32_t> corners = triangulation.Cover(chunk, PoolError);
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            const auto triangle = std::span(corners).subspan(first, 3);
            const auto [driest, wettest] =
                std::minmax({seen.heights[triangle[0]], seen.heights[triangle[1]], seen.heights[triangle[2]]});
            // Drops triangles that lie well up the bank, and those without a wet corner that touch
            // ground behind it. One with depths of -.1, -.2 and .3 crosses the shore and stays, so
            // the surface runs on into the bank.
            if (wettest <= -PoolError || (wettest <= 0.f && driest == Relief::BehindBank)) continue;
            // Depth only chose the triangles; their corners take the height of the water's
            // surface. Each triangle stores its own three corners, with none shared.
            for (const int corner : triangle) surface.corners.push_back(pool.surface.Corner(corner));
        }
    }
    return surface;
}

std::vector<std::uint8_t> BarredCorners(const LandRecipe& recipe, const Relief& relief) {
    std::vector<std::uint8_t> barred(relief.field.heights.size());
    ForEachCorner(relief.field, [&](int corner, const Vec2& spot) {
        const auto drowns = [&](const Relief::Pool& pool) { return pool.depth.heights[corner] > DeepestWading; };
        // Half the weight is the limit, so a barred shape with a `fade` of 2 and no other
        // conditions reaches 1 metre past its edge.
        const auto bars = [&](const Region& region) { return region.WeightAt(spot, relief.field) > .5f; };
        barred[corner] = std::ranges::any_of(relief.pools, drowns) || std::ranges::any_of(recipe.barred, bars);
    });
    return barred;
}

LandFile MakeLand(const LandRecipe& recipe) {
    const Relief relief(recipe);
    LandFile land;
    // This must come before scattering, which adds trunks to `land.ground`; assigning it later
    // would wipe them out.
    land.ground = {relief.field, BarredCorners(recipe, relief), {}};
    land.chunks = CutChunks(relief.field);
    for (const Relief::Pool& pool : relief.pools) land.pools.push_back(Surface(pool));

    GroundPaint paint(recipe.paint, relief.field);
    Scatterer scatterer(relief, paint, land);
    // Rules run in the recipe's order, and later ones give way to the trunks of earlier ones.
    for (const ScatterRule& rule : recipe.scatter) scatterer.Apply(rule);
    // Read only now, because scattering has been adding shade to the paint.
    land.colors = paint.Colors();
    land.paving = paint.Paving();
    land.patterns = DrawGroundPatterns();
    return land;
}

void BakeLand(Job& job, const std::string& source) {
    engine::ByteWriter write;
    // The recipe lives until this statement ends, which is long enough for the pools that point
    // into it.
    write(MakeLand(job.ReadRecipe<LandRecipe>(source)));
    job.Write(WithExtension(source, engine::Land::Kind.extension), std::move(write.bytes));
}

}  // namespace

Stage TerrainStage() {
    return {
        .name = "terrain",
        .list = EachSource("terrain", ".yaml"),
        .bake = BakeLand,
        .code = {"bake/terrain", "engine/assets/Bytes", "engine/math", "engine/terrain"},
    };
}

}  // namespace bake
