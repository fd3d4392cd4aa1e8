/*
 * Runs one WebSocket as a coroutine that resolves, connects, upgrades and then reads until
 * something fails, while sends are posted to the same executor and queued. As that executor runs
 * on one thread, the queue and the flags need no lock. Writes wait for the upgrade and then follow
 * one another, each started by the end of the last. Every ending passes through `Shut`, whose
 * closing of the TCP stream makes a pending read fail and so finishes the coroutine.
 */
#pragma once

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <fcntl.h>

#include "net/Http.h"
#include "net/Protocol.h"
#include "net/live/Messages.h"
#include "net/live/SocketTransports.h"

namespace net {

namespace websocket = beast::websocket;

/// One WebSocket of the socket thread, over plain TCP or TLS. It lives on the thread's context and keeps to it.
template <class Stream>
class SocketClient final : public WebSocket, public std::enable_shared_from_this<SocketClient<Stream>> {
public:
    SocketClient(Stream stream, SocketEvents events) : socket(std::move(stream)), events(std::move(events)) {}

    // The completion handler holds a reference, so the client lives until the conversation ends
    // even if its owner lets go of it; dropping the pointer does not close the socket. The
    // exception itself is discarded, and `trouble` tells how far things got.
    void Start(Authority site, std::string token) {
        asio::co_spawn(socket.get_executor(), Converse(std::move(site), std::move(token)),
                       [self = this->shared_from_this()](const std::exception_ptr&) {
                           self->Shut();
                           self->events.closed(self->trouble);
                       });
    }

    void Send(std::string bytes) override {
        asio::post(socket.get_executor(),
                   [self = this->shared_from_this(), sent = std::move(bytes)] { self->Queue(sent); });
    }

    void Close() override {
        asio::post(socket.get_executor(), [self = this->shared_from_this()] { self->Shut(); });
    }

private:
    using tcp = asio::ip::tcp;

    static constexpr std::chrono::seconds ConnectTime{10};
    static constexpr std::chrono::seconds SilenceTime{10};
    static constexpr std::size_t MostServerBytes = 4 << 20;
    static constexpr std::size_t MostWaitingMessages = 64;

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(socket); }

    /// It ends by throwing.
    asio::awaitable<void> Converse(Authority site, std::string token);
    asio::awaitable<void> Connect(const tcp::resolver::results_type& addresses, const std::string& host);
    asio::awaitable<void> Upgrade(const Authority& site, const std::string& token);

    // Small sends are joined up to 16384 bytes: 10000 and 6000 share a message, and 500 more would
    // make 16500 and so start another. One send is never split. The 65th waiting message closes
    // the connection, which bounds the queue when the peer stops reading.
    void Queue(const std::string& bytes) {
        if (waiting.empty() || waiting.back().size() + bytes.size() > MostClientBytes) waiting.emplace_back();
        waiting.back() += bytes;
        if (waiting.size() > MostWaitingMessages) return Shut();
        WriteNext();
    }

    void WriteNext();

    void Shut() {
        shut = true;
        waiting.clear();
        Tcp().close();
    }

    websocket::stream<Stream, false> socket;
    const SocketEvents events;
    // In words of our own, since the game tells a full room from other failures by theirs.
    base::Error trouble{"Cannot reach the server", NetworkFailure};
    std::vector<std::string> waiting;
    // `async_write` does not copy its buffer, so the bytes stay here until it completes; `Shut`
    // leaves them alone.
    std::string writing;
    bool writable = false;
    bool shut = false;
};

template <class Stream>
asio::awaitable<void> SocketClient<Stream>::Converse(Authority site, std::string token) {
    tcp::resolver resolver(socket.get_executor());
    const auto addresses = co_await resolver.async_resolve(site.host, site.port, asio::use_awaitable);
    // Closing the TCP stream does not cancel the resolver, and connecting would open the stream
    // anew, so an earlier `Shut` is checked for here.
    if (shut) co_return;
    co_await Connect(addresses, site.host);
    co_await Upgrade(site, token);
    trouble.message = "The connection was lost";
    writable = true;
    WriteNext();
    for (beast::flat_buffer buffer;; buffer.clear()) {
        co_await socket.async_read(buffer, asio::use_awaitable);
        // The view points into `buffer`, which is cleared after the call, so a receiver must copy
        // what it keeps.
        events.received({static_cast<const char*>(buffer.data().data()), buffer.size()});
    }
}

template <class Stream>
asio::awaitable<void> SocketClient<Stream>::Connect(const tcp::resolver::results_type& addresses,
                                                    const std::string& host) {
    // One limit of ten seconds covers both the TCP connection and the TLS handshake.
    Tcp().expires_after(ConnectTime);
    co_await Tcp().async_connect(addresses, asio::use_awaitable);
    Tcp().socket().set_option(tcp::no_delay(true));
    // Without this, a program started by exec would inherit the socket and could hold the
    // connection open.
    fcntl(Tcp().socket().native_handle(), F_SETFD, FD_CLOEXEC);
    if constexpr (std::same_as<Stream, TlsStream>) {
        socket.next_layer().VerifyHost(host);
        co_await socket.next_layer().async_handshake(TlsStream::client, asio::use_awaitable);
    }
    // From here the WebSocket's own timeouts rule; a deadline left on the TCP stream would cut the
    // connection off later.
    Tcp().expires_never();
}

template <class Stream>
asio::awaitable<void> SocketClient<Stream>::Upgrade(const Authority& site, const std::string& token) {
    // Ten seconds for the handshake, then ten without hearing from the peer; `true` sends pings
    // while idle, so a quiet but living peer stays connected.
    socket.set_option(websocket::stream_base::timeout{ConnectTime, SilenceTime, true});
    socket.set_option(websocket::stream_base::decorator([token](websocket::request_type& request) {
        request.set(beast::http::field::authorization, "Bearer " + token);
    }));
    socket.binary(true);
    socket.read_message_max(MostServerBytes);
    trouble.message = "The server did not take the connection";
    co_await socket.async_handshake(site.HostHeader(), Routes::Live, asio::use_awaitable);
}

template <class Stream>
void SocketClient<Stream>::WriteNext() {
    if (!writable || waiting.empty()) return;
    // Held false until the write completes, since the stream allows one `async_write` at a time.
    writable = false;
    writing = std::move(waiting.front());
    waiting.erase(waiting.begin());
    socket.async_write(asio::buffer(writing), [self = this->shared_from_this()](beast::error_code error, std::size_t) {
        if (error) return self->Shut();
        self->writable = true;
        self->WriteNext();
    });
}

// Connecting, the upgrade and the writes each make a long chain of the library's templates, so each is made once per
// transport, in a file of its own under transports/.
extern template asio::awaitable<void> SocketClient<beast::tcp_stream>::Connect(
    const asio::ip::tcp::resolver::results_type&, const std::string&);
extern template asio::awaitable<void> SocketClient<beast::tcp_stream>::Upgrade(const Authority&, const std::string&);
extern template void SocketClient<beast::tcp_stream>::WriteNext();
extern template asio::awaitable<void> SocketClient<TlsStream>::Connect(const asio::ip::tcp::resolver::results_type&,
                                                                       const std::string&);
extern template asio::awaitable<void> SocketClient<TlsStream>::Upgrade(const Authority&, const std::string&);
extern template void SocketClient<TlsStream>::WriteNext();

template <class Stream>
std::shared_ptr<WebSocket> OpenSocket(Stream stream, Authority site, std::string token, SocketEvents events) {
    // `Start` calls `shared_from_this`, so a shared pointer must own the client first.
    const auto client = std::make_shared<SocketClient<Stream>>(std::move(stream), std::move(events));
    client->Start(std::move(site), std::move(token));
    return client;
}

}  // namespace net
