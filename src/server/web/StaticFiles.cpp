#include "server/web/StaticFiles.h"

#include "net/Protocol.h"
#include "net/Url.h"

namespace server {
namespace {

const std::map<std::filesystem::path, std::string_view> contentTypes{
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ttf", "font/ttf"},
    {".zip", "application/zip"},
};

std::string_view ContentTypeOf(const std::filesystem::path& file) {
    const auto known = contentTypes.find(file.extension());
    return known == contentTypes.end() ? "application/octet-stream" : known->second;
}

bool StaysInside(std::string_view path) {
    return path.starts_with('/') && !path.contains("/.") && !path.contains("//") && !path.contains('\0');
}

/// A link may lead anywhere, so only where it really leads counts.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code missingFile;
    std::error_code missingFolder;
    const std::filesystem::path real = std::filesystem::canonical(file, missingFile);
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, missingFolder);
    if (missingFile || missingFolder) return false;
    const auto [end, left] = std::ranges::mismatch(realFolder, real);
    return end == realFolder.end() && left != real.end();
}

base::Result<Response> OpenFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored) || !LiesInside(file, folder)) {
        return Refuse(net::ErrorCodes::NotFound, "There is no such file");
    }
    // The file is there, so a failure is the server's own, such as having no descriptor left, and passes.
    auto stream = std::make_unique<std::ifstream>(file, std::ios::binary | std::ios::ate);
    if (!stream->is_open()) return Refuse(net::ErrorCodes::Unavailable, "The server cannot send that file right now");

    const std::uint64_t bytes = stream->tellg();
    stream->seekg(0);
    return Response{.contentType = ContentTypeOf(file), .file = std::move(stream), .fileBytes = bytes};
}

}  // namespace

Handler StaticFiles(std::filesystem::path folder) {
    return [folder = std::move(folder)](const Request& request) -> base::Result<Response> {
        const std::string path = request.path == "/" ? "/index.html" : net::UnescapeUrl(request.path);
        if (!StaysInside(path)) return Refuse(net::ErrorCodes::InvalidParameters, "That path is not allowed");
        return OpenFile(folder, folder / path.substr(1));
    };
}

}  // namespace server
