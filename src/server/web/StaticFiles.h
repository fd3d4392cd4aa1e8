#pragma once

#include <filesystem>

#include "server/web/Router.h"

namespace server {

/// Serves the files in a folder, and nothing hidden or outside it.
Handler StaticFiles(std::filesystem::path folder);

}  // namespace server
