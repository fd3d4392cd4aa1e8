/*
 * Picks a route by method and path, then runs its handler so that a result, a refusal and an
 * exception all end as a `Response`. Refusals are routes too, so the caller runs whatever `Find`
 * returns without a special case. The references it returns point into the router or to constants.
 */
#include "server/web/Router.h"

#include "net/Protocol.h"

namespace server {
namespace {

const Route noSuchCall{[](const Request&) { return Refuse(net::ErrorCodes::NotFound, "There is no such call"); }};
// A page of another site could otherwise make guests, or start a WebSocket, from the player's own browser.
const Route otherSite{[](const Request&) {
    return Refuse(net::ErrorCodes::OtherSite, "Only the game's own pages can call this server");
}};

}  // namespace

Response Route::Answer(const Request& request) const {
    try {
        auto response = handler(request);
        return response ? std::move(*response) : ErrorResponse(response.error());
    } catch (const std::exception& error) {
        return ErrorResponse({fmt::format("A handler failed: {}", error.what())});
    }
}

Router::Router(Handler files) : files{std::move(files)} {}

void Router::Get(std::string_view path, Handler handler) {
    // `emplace` keeps an entry that is already there, so the first handler given for a path stays.
    gets.emplace(path, Route{std::move(handler)});
}

void Router::Post(std::string_view path, Handler handler, Lane lane) {
    posts.emplace(path, Route{std::move(handler), lane});
}

void Router::Folder(std::string_view path, Handler files) {
    folders.emplace(path, Route{std::move(files)});
}

const Route& Router::Find(const Request& request) const {
    const auto findIn = [&](const Routes& routes, const Route& otherwise) -> const Route& {
        const auto found = routes.find(request.path);
        return found == routes.end() ? otherwise : found->second;
    };
    if (request.fromOtherSite) return otherSite;
    const auto findFolder = [&]() -> const Route& {
        const std::string_view path = request.path;
        const auto below = [&](const auto& folder) {
            // The folder "/play" takes "/play" and "/play/a.js", but not "/player", where the next
            // character is no slash.
            return path.starts_with(folder.first) &&
                   (path.size() == folder.first.size() || path[folder.first.size()] == '/');
        };
        const auto found = std::ranges::find_if(folders, below);
        return found == folders.end() ? files : found->second;
    };
    // For a GET, an exact route wins over a folder, and a folder over `files`. HEAD finds the same
    // route as GET.
    if (request.method == "GET" || request.method == "HEAD") return findIn(gets, findFolder());
    return request.method == "POST" ? findIn(posts, noSuchCall) : noSuchCall;
}

}  // namespace server
