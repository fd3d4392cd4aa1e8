#pragma once

#include "bake/models/rig/ClipRecipe.h"
#include "bake/models/rig/Skeleton.h"
#include "engine/animation/AnimationClip.h"

namespace bake {

/// Samples a clip for one skeleton, whose bones are the model's first nodes. Moves count in `hipHeight`.
engine::AnimationClip BakeClip(const std::string& name, const Located<ClipRecipe>& recipe, const Skeleton& skeleton,
                               float hipHeight);

}  // namespace bake
