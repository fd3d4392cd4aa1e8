#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace net {

/// A client's end of the live connection, for any thread.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// In order, once the socket is open. Sends that wait together may leave as one message.
    virtual void Send(std::string bytes) = 0;
    virtual void Close() = 0;
};

/// Called on the socket's thread. `closed` comes once and last, also when the socket never opened.
struct SocketEvents {
    std::function<void(std::string_view)> received;
    std::function<void(base::Error)> closed;
};

/// A thread that runs WebSockets and keeps their heartbeats, whatever the main thread is doing. It must outlive them.
class SocketThread {
public:
    SocketThread();
    ~SocketThread();

    /// Connects to the site's live route as the token's player; over TLS when the site is https.
    std::shared_ptr<WebSocket> Open(const std::string& site, std::string token, SocketEvents events);

private:
    struct Network;
    std::unique_ptr<Network> network;
};

}  // namespace net
