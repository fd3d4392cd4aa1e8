#pragma once

#include <filesystem>

#include "server/web/Router.h"

namespace server {

/// How a folder of files is served.
struct FileFolder {
    std::filesystem::path folder;
    std::string_view under;           // The path in front of the folder's own, as "/play"; none for the site.
    std::string_view securityPolicy;  // For a browser that shows the files.
};

/// The site's pages take nothing from anywhere else.
inline constexpr std::string_view SitePolicy = "default-src 'self'; frame-ancestors 'none'; base-uri 'none'";

/// The game's page also compiles its module, and draws pictures that it made itself.
inline constexpr std::string_view GamePagePolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data: blob:; object-src 'none'; "
    "frame-ancestors 'none'; base-uri 'none'; form-action 'none'";

/// Serves the files in a folder, and nothing hidden or outside it. A file with a gzip copy beside it ("X.gz") goes as
/// that copy to a client that takes gzip, so that nothing is compressed while a player waits.
Handler StaticFiles(FileFolder served);

}  // namespace server
