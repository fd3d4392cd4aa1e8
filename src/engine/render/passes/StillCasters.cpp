/*
 * Counts pictures and remembers, for each renderer that may stand still, the picture in which its
 * shape last changed. Follow walks the scene once a picture and renews these tracks. Still only
 * reads them, so it answers for the picture that Follow counted last and says no for whatever that
 * walk passed over.
 */
#include "engine/render/passes/StillCasters.h"

#include "engine/render/RenderScene.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// What has not changed for this many pictures counts as still.
constexpr std::int64_t StillAfter = 30;
/// Those gone for good are forgotten once in this many pictures.
constexpr std::int64_t ForgetEvery = 64;

const MeshRenderer* MayStandStill(const Renderer& renderer) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer);
    return mesh && mesh->mesh && mesh->castShadows && mesh->material && mesh->material->GetFloat("_Wind") == 0.f
               ? mesh
               : nullptr;
}

}  // namespace

void StillCasters::Follow() {
    ++picture;
    for (const Renderer* renderer : Service<RenderScene>().renderers) {
        const MeshRenderer* still = MayStandStill(*renderer);
        if (!still) continue;
        Track& track = tracks[renderer];
        const Shape& was = track.shape;
        // A new track has `seen` at 0 and so counts as changed now: first met in picture 1, a mesh
        // is still from picture 31 on, as 31 − 1 = 30.
        if (track.seen == 0 || was.matrix != still->Owner().WorldMatrix() || was.mesh != still->mesh.get() ||
            was.version != still->mesh->Version() || was.material != still->material.get() ||
            was.overrides != still->overrides) {
            track.shape = {still->Owner().WorldMatrix(), still->mesh.get(), still->mesh->Version(),
                           still->material.get(), still->overrides};
            track.changed = picture;
        }
        track.seen = picture;
    }
    // Comes after the walk, so that what was met this time has `seen` equal to `picture` and
    // stays.
    if (picture % ForgetEvery == 0)
        std::erase_if(tracks, [&](const auto& entry) { return entry.second.seen < picture; });
}

bool StillCasters::Still(const Renderer& renderer) const {
    const auto found = tracks.find(&renderer);
    return found != tracks.end() && found->second.seen == picture && picture - found->second.changed >= StillAfter;
}

}  // namespace engine
