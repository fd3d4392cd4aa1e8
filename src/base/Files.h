#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace base {

enum class FileAccess { Shared, OwnerOnly };

Result<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folder when needed: after a crash it is either the old file or the new.
/// The bytes are staged in a ".tmp" file beside it.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Shared);

/// Where the build puts everything baked, found from the running program: "content" beside its "bin" folder.
std::filesystem::path ContentFolder();

}  // namespace base
