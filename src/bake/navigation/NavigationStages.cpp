#include "bake/navigation/NavigationStages.h"

#include "base/Text.h"
#include "engine/assets/Bytes.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/World.h"

namespace bake {
namespace {

/// "scenes/Forest.yaml" gives "Forest".
std::string SceneOf(const std::string& source) {
    return WithExtension(source, "").substr(engine::SceneFile::Kind.folder.size() + 1);
}

std::string GeometryFileOf(const std::string& source) {
    return fmt::format("{}{}.geometry", HalfBakedFolder, SceneOf(source));
}

/// Refuses every fault of a scene but the lack of the mesh that is about to be made.
void RefuseOtherFaults(const base::Result<>& wired) {
    if (wired) return;
    auto faults = base::Split(wired.error().message, '\n');
    std::erase_if(faults, [](std::string_view fault) { return fault.contains("NavSurface"); });
    if (!faults.empty()) throw Refusal(fmt::format("{}", fmt::join(faults, "\n")));
}

void GatherGeometry(Job& job, const std::string& source) {
    engine::Assets::ReleaseUnused();
    const auto scene = OrRefuse(engine::Assets::Load<engine::SceneFile>(SceneOf(source)));
    const engine::World world;
    engine::TreeBuilder builder;
    builder.Build(*scene);
    RefuseOtherFaults(builder.Wire());
    job.NoteLoadedAssets();
    // The mesh of an earlier bake was loaded with the rest, but the geometry owes nothing to it.
    std::erase_if(job.inputs,
                  [](const auto& input) { return input.first.name.ends_with(engine::NavMesh::Kind.extension); });

    engine::ByteWriter write;
    if (world.Find<engine::NavSurface>(engine::Search::All)) write(engine::NavGeometry::Gather(builder.Roots()));
    job.Write(GeometryFileOf(source), std::move(write.bytes));
}

void BuildMesh(Job& job, const std::string& source) {
    const std::string bytes = job.ReadBaked(GeometryFileOf(source));
    if (bytes.empty()) return;
    engine::NavGeometry geometry;
    engine::ByteReader{bytes}(geometry);
    const auto mesh = engine::BuildNavMesh(geometry);
    if (!mesh) Refuse(engine::SourcePlace::In(source), "{}", mesh.error().message);
    constexpr engine::AssetKind Kind = engine::NavMesh::Kind;
    job.Write(fmt::format("{}/{}{}", Kind.folder, SceneOf(source), Kind.extension), (*mesh)->Bytes());
}

}  // namespace

Stage NavGeometryStage() {
    return {
        .name = "navigation geometry",
        .list = EachSource("scenes", ".yaml"),
        .bake = GatherGeometry,
        .code = {"bake/navigation", "engine", "game"},
        // The interface draws on its canvases and holds nothing that can be walked on or bumped into.
        .notCode = {"game/ui"},
        .needsWorld = true,
    };
}

Stage NavMeshStage() {
    return {
        .name = "navigation mesh",
        .list = EachSource("scenes", ".yaml"),
        .bake = BuildMesh,
        .code = {"bake/navigation", "engine/navigation/NavIslands", "engine/navigation/NavMesh",
                 "engine/terrain/HeightField"},
    };
}

}  // namespace bake
