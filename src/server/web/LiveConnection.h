#pragma once

#include <boost/asio/dispatch.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "net/live/Messages.h"
#include "server/web/Headers.h"
#include "server/web/Transports.h"

namespace server {

/// One player's WebSocket, over plain TCP or TLS. What waits for the client leaves as one message, so that a crowded
/// room costs each member a few dozen writes a second. The socket is used on the connection's strand; what waits to
/// be written is shared with the other connections' senders, under a mutex of its own.
template <class Stream>
class LiveConnection final : public Connection, public Peer {
public:
    LiveConnection(Hub& hub, Stream stream, Origin origin, std::string player)
        : Connection(stream.get_executor()),
          Peer(std::move(player)),
          hub(hub),
          origin(std::move(origin)),
          socket(std::move(stream)) {}

    void Accept(const http::request<http::string_body>& request);

    void Send(std::string_view bytes, Haste haste) override {
        std::unique_lock lock(mutex);
        if (dismissed) return;
        if (waiting.size() > SheddingBytes) {
            const bool stalled = writingNow && Steady::now() - lastWrite > hub.settings.silenceTime;
            if (stalled || waiting.size() > MostWaitingBytes) {
                lock.unlock();
                return Close();
            }
            if (haste == Haste::Sheddable) return;
        }
        waiting += bytes;
        urgent |= haste == Haste::AtOnce;
        // A write or a paced one that is due looks at what waits anyway, unless this cannot wait for that.
        if (writingNow || woken || (pacing && !urgent)) return;
        woken = true;
        asio::post(strand, [self = Self()] { self->WriteWhenDue(); });
    }

    void Run(Errand errand) override { hub.RunErrand(std::move(errand)); }
    /// Nothing that the player sends after it is handed on.
    void Close() override {
        dismissed = true;
        asio::dispatch(strand, [self = Self()] { self->Dismiss(); });
    }

    void Dismiss() override {
        dismissed = true;
        pace.cancel();
        Tcp().close();
    }

private:
    using Steady = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds WriteInterval{30};
    /// Kept small, or a stalled client's backlog would hide in the system, where nothing can be shed.
    static constexpr int SystemBufferBytes = 64 * 1024;
    static constexpr std::size_t SheddingBytes = 32 * 1024;
    static constexpr std::size_t MostWaitingBytes = 1024 * 1024;

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(socket); }
    std::shared_ptr<LiveConnection> Self() { return std::static_pointer_cast<LiveConnection>(shared_from_this()); }

    void Read();

    bool HandOn() {
        const std::string_view bytes(static_cast<const char*>(incoming.data().data()), incoming.size());
        const bool taken = socket.got_binary() &&
                           hub.WithPeers([&](PeerHandler& peers) { return !dismissed && peers.Receive(*this, bytes); });
        incoming.clear();
        return taken;
    }

    void End() {
        Dismiss();
        hub.Leave(*this, origin);
        hub.WithPeers([&](PeerHandler& peers) { peers.Closed(*this); });
    }

    /// On the connection's strand. One that has just written waits for its next turn even with nothing to write yet,
    /// so that the senders to a busy connection need not wake it.
    void WriteWhenDue(bool justWrote = false);
    void Write(std::unique_lock<std::mutex>& lock);

    Hub& hub;
    const Origin origin;
    beast::websocket::stream<Stream, false> socket;
    beast::flat_buffer incoming;
    std::string writing;
    asio::steady_timer pace{strand};
    std::atomic<bool> dismissed = false;

    std::mutex mutex;  // For what follows.
    std::string waiting;
    Steady::time_point lastWrite;
    bool writingNow = false;
    bool pacing = false;
    bool urgent = false;
    /// A call to `WriteWhenDue` is on its way.
    bool woken = false;
};

template <class Stream>
void LiveConnection<Stream>::Accept(const http::request<http::string_body>& request) {
    if (!hub.Admit(*this, origin)) return;
    Tcp().expires_never();
    beast::error_code ignored;
    Tcp().socket().set_option(asio::socket_base::send_buffer_size(SystemBufferBytes), ignored);
    socket.set_option(beast::websocket::stream_base::timeout{hub.settings.requestTime, hub.settings.silenceTime, true});
    socket.binary(true);
    socket.auto_fragment(false);
    socket.read_message_max(net::MostClientBytes);
    // A page that offered its token as a protocol only keeps a socket that answers with the protocol it chose.
    if (const std::string_view chosen = BearerProtocol(request[http::field::sec_websocket_protocol]); !chosen.empty()) {
        socket.set_option(beast::websocket::stream_base::decorator(
            [chosen = std::string(chosen)](beast::websocket::response_type& response) {
                response.set(http::field::sec_websocket_protocol, chosen);
            }));
    }
    socket.async_accept(request, [self = Self()](beast::error_code error) { error ? self->End() : self->Read(); });
}

template <class Stream>
void LiveConnection<Stream>::Read() {
    socket.async_read(incoming, [self = Self()](beast::error_code error, std::size_t) {
        !error && self->HandOn() ? self->Read() : self->End();
    });
}

template <class Stream>
void LiveConnection<Stream>::WriteWhenDue(bool justWrote) {
    std::unique_lock lock(mutex);
    woken = false;
    writingNow &= !justWrote;
    if (dismissed || writingNow || (waiting.empty() && !justWrote)) return;
    if (urgent) return Write(lock);
    if (std::exchange(pacing, true)) return;
    pace.expires_at(lastWrite + WriteInterval);
    pace.async_wait([self = Self()](beast::error_code) {
        {
            const std::scoped_lock paced(self->mutex);
            self->pacing = false;
            self->urgent = !self->waiting.empty();
        }
        self->WriteWhenDue();
    });
}

template <class Stream>
void LiveConnection<Stream>::Write(std::unique_lock<std::mutex>& lock) {
    writing.swap(waiting);
    writingNow = true;
    urgent = false;
    lastWrite = Steady::now();
    lock.unlock();
    socket.async_write(asio::buffer(writing), [self = Self()](beast::error_code error, std::size_t) {
        self->writing.clear();
        if (self->writing.capacity() > SheddingBytes) self->writing.shrink_to_fit();
        error ? self->Dismiss() : self->WriteWhenDue(true);
    });
}

// Accepting, reading and writing each make a long chain of the library's templates, so each is made once per transport,
// in a file of its own under transports/.
extern template void LiveConnection<beast::tcp_stream>::Accept(const http::request<http::string_body>&);
extern template void LiveConnection<beast::tcp_stream>::Read();
extern template void LiveConnection<beast::tcp_stream>::WriteWhenDue(bool);
extern template void LiveConnection<beast::tcp_stream>::Write(std::unique_lock<std::mutex>&);
extern template void LiveConnection<TlsStream>::Accept(const http::request<http::string_body>&);
extern template void LiveConnection<TlsStream>::Read();
extern template void LiveConnection<TlsStream>::WriteWhenDue(bool);
extern template void LiveConnection<TlsStream>::Write(std::unique_lock<std::mutex>&);

template <class Stream>
void GoLive(Hub& hub, Stream stream, Origin origin, std::string player,
            const http::request<http::string_body>& request) {
    std::make_shared<LiveConnection<Stream>>(hub, std::move(stream), std::move(origin), std::move(player))
        ->Accept(request);
}

}  // namespace server
