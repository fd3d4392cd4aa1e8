#pragma once

#include <span>

#include "engine/models/Model.h"
#include "engine/scene/Entity.h"

namespace engine {

/// Clips tied, by their bones' names, to the entities below one root.
class Rig {
public:
    /// A clip, with the rig's bone for each of its tracks that has one.
    struct BoundClip {
        const Model* source;
        const AnimationClip* clip;
        std::vector<std::pair<const AnimationClip::Track*, std::size_t>> tracks;
    };

    /// Bones rest as `model` says, or, where it has no such node, as they stand when a clip first names them.
    Rig(Entity& root, const Model* model) : root(root), model(model) {}

    BoundClip Bind(const Model& source, const AnimationClip& clip);

    void ResetPose() { pose = rest; }
    /// Moves the pose by `share` of the way to the clip's at `time`.
    void MixIn(const BoundClip& bound, float time, float share);
    void ApplyPose() const;

private:
    Entity& root;
    const Model* model;
    std::vector<Ref<Entity>> bones;
    std::vector<BonePose> rest, pose, sampled;
};

}  // namespace engine
