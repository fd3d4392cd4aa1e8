#pragma once

#include <filesystem>

#include "base/Result.h"

namespace bake {

/// The bake's last step. Below `output` it makes "game", the baked files that ship, and "site", what the server hands
/// out: the web pages, the patch manifest, and the remote scenes' bundles with their catalogue.
base::Result<> Pack(const std::filesystem::path& sources, const std::filesystem::path& baked,
                    const std::filesystem::path& output);

}  // namespace bake
