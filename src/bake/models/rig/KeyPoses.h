#pragma once

#include "bake/models/rig/ClipRecipe.h"
#include "bake/models/rig/Skeleton.h"

namespace bake {

/// A bone's change as a matrix whose columns are turn, move and growth, so that changes add up and scale.
using Change = glm::mat3;
/// One for each bone.
using Changes = std::vector<Change>;

Change ChangeOf(const BoneChange& change, bool mirrored);

/// The bones that a clip means by `name`. A shared file may name bones that this body lacks; others may not.
std::vector<Skeleton::Pick> SelectForClip(const Skeleton& skeleton, const std::string& name, const SourcePlace& place);

/// A clip's held pose and its keys, eased into each other.
class KeyPoses {
public:
    KeyPoses(const ClipRecipe& recipe, const Skeleton& skeleton);

    /// At a share of the clip.
    Changes At(float time) const;

private:
    struct Key {
        float time;
        Changes changes;
        Ease ease = Ease::Smooth;
    };

    Key ReadKey(const Value& pose, float time) const;
    void Complete(bool loop);

    const Skeleton& skeleton;
    Changes held;
    std::vector<Key> keys;
};

}  // namespace bake
