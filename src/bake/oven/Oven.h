#pragma once

#include <span>

#include "bake/oven/Stage.h"

namespace bake {

struct OvenSettings {
    std::filesystem::path sources;
    std::filesystem::path baked;
    std::filesystem::path cache;
    /// Other baked folders, whose assets these sources may name.
    std::vector<std::filesystem::path> bases = {};
    /// When given, only the jobs whose name holds one of these are done.
    std::vector<std::string> only = {};
};

struct OvenReport {
    int baked = 0;
    int reused = 0;
};

/// Brings the baked folder up to date, wave by wave and in parallel, and leaves it mounted in `engine::ContentFiles`.
/// The error lists every fault of the first wave that has any.
base::Result<OvenReport> Bake(std::span<const Wave> waves, const OvenSettings& settings);

}  // namespace bake
