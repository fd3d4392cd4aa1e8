#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "net/live/Messages.h"
#include "server/web/Hub.h"

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;

/// One player's WebSocket, over plain TCP or TLS. What waits for the client leaves as one message, so that a crowded
/// room costs each member a few dozen writes a second.
template <class Stream>
class LiveConnection final : public Connection, public Peer {
public:
    LiveConnection(Hub& hub, Stream stream, Origin origin, std::string player)
        : Peer(std::move(player)), hub(hub), origin(std::move(origin)), socket(std::move(stream)) {}

    void Accept(const http::request<http::string_body>& request) {
        if (!hub.Admit(*this, origin)) return;
        Tcp().expires_never();
        beast::error_code ignored;
        Tcp().socket().set_option(asio::socket_base::send_buffer_size(SystemBufferBytes), ignored);
        socket.set_option(
            beast::websocket::stream_base::timeout{hub.settings.requestTime, hub.settings.silenceTime, true});
        socket.binary(true);
        socket.auto_fragment(false);
        socket.read_message_max(net::MostClientBytes);
        socket.async_accept(request, [self = Self()](beast::error_code error) { error ? self->End() : self->Read(); });
    }

    void Send(std::string_view bytes, Haste haste) override {
        if (dismissed) return;
        if (waiting.size() > SheddingBytes) {
            const bool stalled = !writing.empty() && Steady::now() - lastWrite > hub.settings.silenceTime;
            if (stalled || waiting.size() > MostWaitingBytes) return Dismiss();
            if (haste == Haste::Sheddable) return;
        }
        waiting += bytes;
        urgent |= haste == Haste::AtOnce;
        WriteWhenDue();
    }

    void Run(Errand errand) override { hub.RunErrand(socket.get_executor(), std::move(errand)); }
    void Close() override { Dismiss(); }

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

    void Read() {
        socket.async_read(incoming, [self = Self()](beast::error_code error, std::size_t) {
            !error && self->HandOn() ? self->Read() : self->End();
        });
    }

    bool HandOn() {
        const std::string_view bytes(static_cast<const char*>(incoming.data().data()), incoming.size());
        const bool taken = !dismissed && socket.got_binary() && hub.peers->Receive(*this, bytes);
        incoming.clear();
        return taken;
    }

    void End() {
        Dismiss();
        hub.Leave(*this, origin);
        hub.peers->Closed(*this);
    }

    void WriteWhenDue() {
        if (dismissed || waiting.empty() || !writing.empty()) return;
        if (urgent) return Write();
        if (std::exchange(pacing, true)) return;
        pace.expires_at(lastWrite + WriteInterval);
        pace.async_wait([self = Self()](beast::error_code) {
            self->pacing = false;
            self->urgent = !self->waiting.empty();
            self->WriteWhenDue();
        });
    }

    void Write() {
        writing.swap(waiting);
        urgent = false;
        lastWrite = Steady::now();
        socket.async_write(asio::buffer(writing), [self = Self()](beast::error_code error, std::size_t) {
            self->writing.clear();
            if (self->writing.capacity() > SheddingBytes) self->writing.shrink_to_fit();
            error ? self->Dismiss() : self->WriteWhenDue();
        });
    }

    Hub& hub;
    const Origin origin;
    beast::websocket::stream<Stream, false> socket;
    beast::flat_buffer incoming;
    std::string waiting;
    std::string writing;
    asio::steady_timer pace{socket.get_executor()};
    Steady::time_point lastWrite;
    bool urgent = false;
    bool pacing = false;
    bool dismissed = false;
};

}  // namespace server
