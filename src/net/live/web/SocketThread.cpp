// The live connection of the web build, through the page's own WebSockets. The page's events come on the main
// thread between frames, which stands in for the socket's thread.
#include "net/live/SocketThread.h"

#include <map>

#include "base/web/PageImport.h"
#include "net/NetworkFailure.h"
#include "net/Protocol.h"

namespace net {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("socket", "open") int Open(const char* url, int urlBytes, const char* token, int tokenBytes);
PAGE_IMPORT("socket", "send") void Send(int socket, const char* bytes, int count);
PAGE_IMPORT("socket", "close") void Close(int socket);
PAGE_IMPORT("socket", "take") void Take(int socket, char* bytes);

}  // namespace imports

namespace {

std::map<int, SocketEvents>& Open() {
    static std::map<int, SocketEvents> open;
    return open;
}

/// http://host:port to ws://host:port, and https to wss.
std::string LiveAddress(const std::string& site) {
    const std::string_view secure = "https://", plain = "http://";
    if (site.starts_with(secure)) return "wss://" + site.substr(secure.size()) + std::string(Routes::Live);
    if (site.starts_with(plain)) return "ws://" + site.substr(plain.size()) + std::string(Routes::Live);
    return {};
}

class PageSocket final : public WebSocket {
public:
    explicit PageSocket(int id) : id(id) {}
    ~PageSocket() override { Close(); }

    void Send(std::string bytes) override {
        if (Open().contains(id)) imports::Send(id, bytes.data(), static_cast<int>(bytes.size()));
    }
    void Close() override {
        if (Open().contains(id)) imports::Close(id);
    }

private:
    int id;
};

}  // namespace

struct SocketThread::Network {};

SocketThread::SocketThread() = default;
SocketThread::~SocketThread() = default;

std::shared_ptr<WebSocket> SocketThread::Open(const std::string& site, std::string token, SocketEvents events) {
    const std::string address = LiveAddress(site);
    const int id =
        imports::Open(address.data(), static_cast<int>(address.size()), token.data(), static_cast<int>(token.size()));
    net::Open().emplace(id, std::move(events));
    return std::make_shared<PageSocket>(id);
}

/// The page holds the message until it is taken here.
PAGE_EXPORT("tirvast_socket_received") void PageSocketReceived(int socket, int bytes) {
    const auto open = Open().find(socket);
    if (open == Open().end()) return;
    std::string message(static_cast<std::size_t>(bytes), '\0');
    imports::Take(socket, message.data());
    open->second.received(message);
}

/// Once for each socket, also one that never opened. Before it opened the server was not reached; after, lost.
PAGE_EXPORT("tirvast_socket_closed") void PageSocketClosed(int socket, int wasOpen) {
    const auto open = Open().find(socket);
    if (open == Open().end()) return;
    const SocketEvents events = std::move(open->second);
    Open().erase(open);
    events.closed(base::Error{wasOpen ? "The connection was lost" : "Cannot reach the server", NetworkFailure});
}

}  // namespace net
