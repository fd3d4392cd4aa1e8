/*
 * Answers requests for the files of one folder. The path is unescaped, checked as text, and then
 * checked again on disk with links resolved, before a file is opened. The answer holds an open
 * stream rather than the bytes, or just a 304 when the client's tag still matches.
 */
#include "server/web/StaticFiles.h"

#include "net/Protocol.h"
#include "net/Url.h"
#include "server/web/Headers.h"

namespace server {
namespace {

const std::map<std::filesystem::path, std::string_view> contentTypes{
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ttf", "font/ttf"},
    {".zip", "application/zip"},
    // The browser compiles a module while it downloads only when it comes with this type.
    {".wasm", "application/wasm"},
};

constexpr int NotModified = 304;
constexpr int PermanentRedirect = 308;

std::string_view ContentTypeOf(const std::filesystem::path& file) {
    const auto known = contentTypes.find(file.extension());
    return known == contentTypes.end() ? "application/octet-stream" : known->second;
}

// A "/." would begin a hidden name or "..". A "//" would leave a leading slash after the caller's
// `substr(1)`, and joining an absolute path replaces the folder: "//etc/x" would become "/etc/x".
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
    // Compares whole path components, not characters: for the folder /srv/site, /srv/site/a.js is
    // inside, while /srv/site2/a.js differs at the second name. The folder itself does not count
    // as inside it.
    const auto [end, left] = std::ranges::mismatch(realFolder, real);
    return end == realFolder.end() && left != real.end();
}

bool IsServable(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && LiesInside(file, folder);
}

/// Changes whenever the file is written again.
std::string EntityTagOf(const std::filesystem::path& file, std::uint64_t bytes) {
    std::error_code ignored;
    const auto written = std::filesystem::last_write_time(file, ignored).time_since_epoch();
    return fmt::format("\"{:x}-{:x}\"", bytes, std::chrono::duration_cast<std::chrono::nanoseconds>(written).count());
}

base::Result<Response> OpenFile(const FileFolder& served, const std::filesystem::path& file, const Request& request) {
    if (!IsServable(file, served.folder)) return Refuse(net::ErrorCodes::NotFound, "There is no such file");
    std::filesystem::path sent = file;
    std::string_view encoding;
    // The packed copy passes the same checks as the file, since it may be a link of its own.
    if (std::filesystem::path packed = file.string() + ".gz";
        request.acceptsGzip && IsServable(packed, served.folder)) {
        sent = std::move(packed);
        encoding = "gzip";
    }
    // The file is there, so a failure is the server's own, such as having no descriptor left, and passes.
    auto stream = std::make_unique<std::ifstream>(sent, std::ios::binary | std::ios::ate);
    if (!stream->is_open()) return Refuse(net::ErrorCodes::Unavailable, "The server cannot send that file right now");

    // The stream was opened at its end, so its position is the size.
    const std::uint64_t bytes = stream->tellg();
    // The type comes from the name that was asked for, the tag from the file that is sent: a.js.gz
    // goes out as JavaScript with the encoding gzip, under a tag of its own size and time.
    Response response{.contentType = ContentTypeOf(file),
                      .contentEncoding = encoding,
                      .entityTag = EntityTagOf(sent, bytes),
                      .securityPolicy = served.securityPolicy};
    if (MatchesEntityTag(request.ifNoneMatch, response.entityTag)) {
        response.status = NotModified;
        return response;
    }
    // Back from the end to the start, or there would be nothing left to read.
    stream->seekg(0);
    response.file = std::move(stream);
    response.fileBytes = bytes;
    return response;
}

}  // namespace

Handler StaticFiles(FileFolder served) {
    return [served = std::move(served)](const Request& request) -> base::Result<Response> {
        // The request's path must begin with `under`, as `substr` throws when the path is shorter.
        // Under "/play", "/play/a.js" becomes "/a.js". Unescaping comes before the check, so that
        // an escaped ".." is seen as one.
        std::string path = net::UnescapeUrl(std::string_view(request.path).substr(served.under.size()));
        // Its page's modules are named from its folder, so the folder's address ends with a slash.
        if (path.empty()) return Response{.status = PermanentRedirect, .location = std::string(served.under) + "/"};
        if (path == "/") path = "/index.html";
        if (!StaysInside(path)) return Refuse(net::ErrorCodes::InvalidParameters, "That path is not allowed");
        return OpenFile(served, served.folder / path.substr(1), request);
    };
}

}  // namespace server
