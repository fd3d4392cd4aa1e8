#include "net/live/SocketThread.h"

#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "net/Http.h"
#include "net/Protocol.h"
#include "net/Url.h"
#include "net/live/Messages.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

using asio::use_awaitable;
using asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds ConnectTime(10);
constexpr std::chrono::seconds SilenceTime(10);
constexpr std::size_t MostServerBytes = 4 << 20;
constexpr std::size_t MostWaitingMessages = 64;

template <class Stream>
class Client final : public WebSocket, public std::enable_shared_from_this<Client<Stream>> {
public:
    Client(Stream stream, SocketEvents events) : socket(std::move(stream)), events(std::move(events)) {}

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
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(socket); }

    /// It ends by throwing.
    asio::awaitable<void> Converse(Authority site, std::string token) {
        tcp::resolver resolver(socket.get_executor());
        const auto addresses = co_await resolver.async_resolve(site.host, site.port, use_awaitable);
        if (shut) co_return;
        co_await Connect(addresses, site.host);
        co_await Upgrade(site, token);
        trouble.message = "The connection was lost";
        writable = true;
        WriteNext();
        for (beast::flat_buffer buffer;; buffer.clear()) {
            co_await socket.async_read(buffer, use_awaitable);
            events.received({static_cast<const char*>(buffer.data().data()), buffer.size()});
        }
    }

    asio::awaitable<void> Connect(const tcp::resolver::results_type& addresses, const std::string& host) {
        Tcp().expires_after(ConnectTime);
        co_await Tcp().async_connect(addresses, use_awaitable);
        Tcp().socket().set_option(tcp::no_delay(true));
        fcntl(Tcp().socket().native_handle(), F_SETFD, FD_CLOEXEC);
        if constexpr (std::same_as<Stream, TlsStream>) {
            TlsStream& tls = socket.next_layer();
            SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(host));
            co_await tls.async_handshake(TlsStream::client, use_awaitable);
        }
        Tcp().expires_never();
    }

    asio::awaitable<void> Upgrade(const Authority& site, const std::string& token) {
        socket.set_option(websocket::stream_base::timeout{ConnectTime, SilenceTime, true});
        socket.set_option(websocket::stream_base::decorator([token](websocket::request_type& request) {
            request.set(beast::http::field::authorization, "Bearer " + token);
        }));
        socket.binary(true);
        socket.read_message_max(MostServerBytes);
        trouble.message = "The server did not take the connection";
        co_await socket.async_handshake(site.HostHeader(), Routes::Live, use_awaitable);
    }

    void Queue(const std::string& bytes) {
        if (waiting.empty() || waiting.back().size() + bytes.size() > MostClientBytes) waiting.emplace_back();
        waiting.back() += bytes;
        if (waiting.size() > MostWaitingMessages) return Shut();
        WriteNext();
    }

    void WriteNext() {
        if (!writable || waiting.empty()) return;
        writable = false;
        writing = std::move(waiting.front());
        waiting.erase(waiting.begin());
        socket.async_write(asio::buffer(writing),
                           [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) return self->Shut();
                               self->writable = true;
                               self->WriteNext();
                           });
    }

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
    std::string writing;
    bool writable = false;
    bool shut = false;
};

}  // namespace

struct SocketThread::Network {
    asio::ssl::context& Tls() {
        if (tls) return *tls;
        tls.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
        SSL_CTX_set_default_verify_paths(tls->native_handle());
        return *tls;
    }

    std::optional<asio::ssl::context> tls;
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::jthread thread{[this] { context.run(); }};
};

SocketThread::SocketThread() : network(std::make_unique<Network>()) {}

SocketThread::~SocketThread() {
    network->context.stop();
}

std::shared_ptr<WebSocket> SocketThread::Open(const std::string& site, std::string token, SocketEvents events) {
    const auto open = [&]<class Stream>(Stream stream) -> std::shared_ptr<WebSocket> {
        const auto client = std::make_shared<Client<Stream>>(std::move(stream), std::move(events));
        client->Start(AuthorityOf(site), std::move(token));
        return client;
    };
    if (site.starts_with("https://")) return open(TlsStream(network->context, network->Tls()));
    return open(beast::tcp_stream(network->context));
}

}  // namespace net
