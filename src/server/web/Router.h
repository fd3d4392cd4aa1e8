#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/web/Request.h"
#include "server/web/Response.h"

namespace server {

/// Which threads run a handler. Hashing passwords and asking other servers have their own, so as to hold up no player.
enum class Lane { Quick, Slow };

/// Runs off the network's threads, so it may block.
using Handler = std::function<base::Result<Response>(const Request&)>;

struct Route {
    Handler handler;
    Lane lane = Lane::Quick;

    /// Whatever goes wrong in the handler becomes an error response.
    Response Answer(const Request& request) const;
};

/// Finds the handler of a request.
class Router {
public:
    /// `files` answers every GET that has no route of its own.
    explicit Router(Handler files);

    void Get(std::string_view path, Handler handler);
    void Post(std::string_view path, Handler handler, Lane lane = Lane::Quick);
    /// Every GET of the path, or of one below it.
    void Folder(std::string_view path, Handler files);

    const Route& Find(const Request& request) const;

private:
    using Routes = std::map<std::string, Route, std::less<>>;

    Routes gets;
    Routes posts;
    Routes folders;
    Route files;
};

}  // namespace server
