#pragma once

#include "bake/oven/Job.h"

namespace bake {

/// A model's source as plain values: on top of the files that it names in `use`, with the variables of `let` filled in
/// and each `piece` replaced by its parts.
engine::Value ReadRecipeSource(Job& job, const std::string& source);

}  // namespace bake
