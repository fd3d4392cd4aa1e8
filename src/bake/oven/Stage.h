#pragma once

#include <functional>

#include "bake/oven/Job.h"

namespace bake {

/// The baked folder for what one wave leaves for a later one. The game gets none of it.
inline constexpr std::string_view HalfBakedFolder = "half-baked/";

/// One kind of baking: the same work for each of a list of names, which are usually source files.
struct Stage {
    std::string_view name;
    std::function<std::vector<std::string>(const Pantry&)> list;
    std::function<void(Job&, const std::string& name)> bake;

    /// The folders or files below src/ whose code shapes the results: a change there bakes them again.
    std::vector<std::string_view> code;
    /// Those inside `code` that cannot shape them.
    std::vector<std::string_view> notCode = {};

    /// Its jobs make an `engine::World`, so they run one at a time, on the main thread.
    bool needsWorld = false;
};

/// Stages that need nothing of each other.
using Wave = std::vector<Stage>;

/// The `list` of a stage that bakes each source below `folder` whose name ends in `ending`.
inline auto EachSource(std::string folder, std::string ending = "") {
    return [=](const Pantry& pantry) { return pantry.Sources(folder, ending); };
}

/// The `list` of a stage that is one job.
inline auto OneJob(std::string name) {
    return [=](const Pantry&) { return std::vector{name}; };
}

}  // namespace bake
