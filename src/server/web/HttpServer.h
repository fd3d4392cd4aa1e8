#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/Settings.h"
#include "server/web/Peer.h"
#include "server/web/Router.h"

namespace server {

/// Listens on one port and answers through a router, on threads of its own, for as long as it lives. When it ends,
/// requests that are being handled still get their answers.
class HttpServer {
public:
    /// `peers` is needed when a route makes WebSockets.
    static base::Result<std::unique_ptr<HttpServer>> Start(const WebSettings& settings, Router router,
                                                           PeerHandler* peers = nullptr);
    virtual ~HttpServer() = default;

    /// "127.0.0.1:7450", with the port that it was given.
    virtual std::string Address() const = 0;

    /// Runs a function with the peer handler to itself, in order. From any thread.
    virtual void Post(std::function<void()> function) = 0;
};

}  // namespace server
