/*
 * Turns the bytes of a baked land into meshes, a material and instances ready to draw. `Load`
 * reads them into a `LandFile` and checks its sizes and indices before the builders rely on them.
 * The ground then moves into the land, where the chunks and pools take their heights from it. Pool
 * materials and scatter models come from `Assets`, and the first that fails ends the load with its
 * error.
 */
#include "engine/terrain/Land.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bytes.h"
#include "engine/models/Model.h"
#include "engine/terrain/LandFile.h"

namespace engine {
namespace {

/// The ground's colours come from maps, so a coarser level shows less than its error suggests.
constexpr float ErrorWeight = .3f;
/// Water clears towards its shore.
constexpr float ShoreOpacity = .3f, FullDepth = 1.5f;

bool IsSound(const LandFile& file) {
    const HeightField& field = file.ground.field;
    const auto holdsItsPixels = [](const LandFile::Map& map) {
        // Four bytes for each pixel, so a side of 2 needs 16. Starting from a `std::size_t` keeps
        // the product out of `int`.
        return map.side > 0 && map.bytes.size() == std::size_t{4} * map.side * map.side;
    };
    const auto staysInField = [&](const LandFile::Patch& patch) {
        // `std::ranges::max` needs a range that is not empty, and `MeshOf` tells a chunk's first
        // patch by the mesh having no indices yet.
        return !patch.corners.empty() && std::ranges::max(patch.corners) < field.heights.size();
    };
    // One more corner than cells: 64 cells make 65 corners across and 4225 heights.
    const std::size_t across = static_cast<std::size_t>(field.cells) + 1;
    return field.size > 0.f && field.cells > 0 && field.heights.size() == across * across &&
           file.ground.barred.size() == field.heights.size() && holdsItsPixels(file.colors) &&
           holdsItsPixels(file.paving) && holdsItsPixels(file.patterns) &&
           std::ranges::all_of(file.chunks | std::views::join, staysInField);
}

// All levels share one set of vertices: a corner becomes a vertex when a patch first names it, and
// later patches only point to it.
std::shared_ptr<Mesh> MeshOf(const LandFile::Chunk& chunk, const HeightField& field) {
    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<std::uint32_t, std::uint32_t> vertexOf;
    for (const LandFile::Patch& patch : chunk) {
        // The first patch fills the mesh's own indices; each later one adds a level of detail. The
        // reference stays good because `lods` grows just once in each round.
        std::vector<std::uint32_t>& indices =
            mesh->indices.empty() ? mesh->indices
                                  : mesh->lods.emplace_back(MeshLod{{}, patch.error * ErrorWeight}).indices;
        for (const std::uint32_t corner : patch.corners) {
            // The number of positions is the next vertex's index. Corners 7, 8, 7 give indices 0,
            // 1, 0 and two vertices.
            const auto [vertex, isNew] = vertexOf.try_emplace(corner, mesh->positions.size());
            indices.push_back(vertex->second);
            if (!isNew) continue;
            const Vec2 spot = OnMap(mesh->positions.emplace_back(field.Corner(corner)));
            mesh->normals.push_back(field.NormalAt(spot));
            // From 0 at the west and south edges to 1 at the east and north ones, so that the maps
            // cover the land once.
            mesh->uvs.push_back(spot / field.size + .5f);
        }
    }
    mesh->Changed();
    return mesh;
}

// Each corner gets a vertex of its own, as the pool's corners already come three to a triangle.
std::shared_ptr<Mesh> MeshOf(const LandFile::Pool& pool, const HeightField& field) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& corner : pool.corners) {
        const float depth = corner.y - field.HeightAt(OnMap(corner));
        // Before the position is added, so that the size is that position's own index.
        mesh->indices.push_back(mesh->positions.size());
        mesh->positions.push_back(corner);
        mesh->normals.push_back(Axis::Up);
        // The depth goes into alpha: 0 gives .3 and .75, half of `FullDepth`, gives .65.
        mesh->colors.push_back(Color::White.WithAlpha(Lerp(ShoreOpacity, 1.f, depth / FullDepth)));
    }
    mesh->Changed();
    return mesh;
}

// Moves the maps' bytes out of the file, which holds no pictures afterwards.
std::shared_ptr<Material> MaterialOf(LandFile& file) {
    const auto texture = [](LandFile::Map& map, bool tiled) {
        return std::make_shared<Texture>(Image{Pixels(map.side), 4, std::move(map.bytes)},
                                         TextureSampling{.repeat = tiled, .mipmaps = tiled, .straight = true});
    };
    const auto material = Material::Create("Terrain");
    material->texture = texture(file.colors, false);
    material->secondTexture = texture(file.paving, false);
    // The pattern tile alone repeats and has mipmaps; the other two maps stretch over the whole
    // land.
    material->thirdTexture = texture(file.patterns, true);
    return material;
}

std::vector<MeshInstance> InstancesOf(const LandFile::Scatter& scatter) {
    std::vector<MeshInstance> instances;
    for (const LandFile::Copy& copy : scatter.copies) {
        // From bytes to shares: 255 becomes 1 and 51 becomes .2.
        const Vec3 tint = Vec3(copy.tint) / 255.f;
        instances.push_back({Compose(copy.position, copy.rotation, Vec3(copy.scale)), {tint.r, tint.g, tint.b}});
    }
    return instances;
}

}  // namespace

base::Result<std::shared_ptr<Land>> Land::Load(std::string_view bytes) {
    LandFile file;
    ByteReader read(bytes);
    read(file);
    // Nothing may be built before this check, since the builders index the heights with the file's
    // own numbers.
    if (!read.Complete() || !IsSound(file)) return base::Fail("the land is damaged");

    auto land = std::make_shared<Land>();
    // From here on the field is read from the land, as the file's has been moved away.
    land->ground = std::move(file.ground);
    land->material = MaterialOf(file);
    for (const LandFile::Chunk& chunk : file.chunks) land->chunks.push_back(MeshOf(chunk, land->ground.field));
    for (const LandFile::Pool& pool : file.pools) {
        const auto material = Assets::Load<Material>(pool.material);
        if (!material) return base::Fail(material);
        land->pools.push_back({pool.name, MeshOf(pool, land->ground.field), *material});
    }
    for (const LandFile::Scatter& scatter : file.scatters) {
        const auto model = Assets::Load<Model>(scatter.model);
        if (!model) return base::Fail(model);
        land->scatters.push_back({*model, InstancesOf(scatter), scatter.drawDistance, scatter.castsShadows != 0});
    }
    return land;
}

}  // namespace engine
