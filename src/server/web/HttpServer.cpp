/*
 * Opens the listening port, accepts clients and hands each to an HttpConnection, over TLS when a
 * certificate is set. Start parses the endpoint, loads the certificate and then listens, and a
 * failure in one step ends it with that error. The accept loop runs on the first network executor,
 * while accepted sockets are given to whichever one the network names next. The listener's
 * destructor stops the hub and the accept loop on that first executor, then joins the threads.
 */
#include "server/web/HttpServer.h"

#include <charconv>

#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/ostream.h>

#include "server/Log.h"
#include "server/web/NetworkThreads.h"
#include "server/web/Transports.h"

namespace server {
namespace {

using asio::ip::tcp;

// Without this pause, a lasting failure such as having no descriptors left would make the accept
// loop spin.
constexpr std::chrono::milliseconds AcceptRetryTime(200);

// Cuts at the last colon, since an IPv6 address has colons of its own: "[::1]:7450" gives the host
// "::1", without its brackets, and the port 7450. The port must be digits up to the end and fit 16
// bits, so "7450x" and "70000" are refused.
base::Result<tcp::endpoint> ParseEndpoint(std::string_view listen) {
    const std::size_t colon = listen.rfind(':');
    std::string_view host = listen.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    beast::error_code badHost;
    const auto address = asio::ip::make_address(host, badHost);
    std::uint16_t port = 0;
    const auto [end, badPort] = std::from_chars(listen.begin() + (colon + 1), listen.end(), port);
    if (badHost || badPort != std::errc() || end != listen.end()) {
        return base::Fail("\"{}\" is not an address and port such as 127.0.0.1:7450", listen);
    }
    return tcp::endpoint(address, port);
}

class Listener final : public HttpServer {
public:
    Listener(const WebSettings& settings, Router router, PeerHandler* peers)
        : network(settings.networkThreads), hub(settings, std::move(router), peers, network.First()) {}

    ~Listener() override {
        // Posted, because the accept loop uses the acceptor on this executor. The hub stops before
        // the acceptor closes, so that the loop takes the aborted accept for the end and not for a
        // failure to log.
        asio::post(network.First(), [this] {
            hub.Stop();
            acceptor.close();
            network.Finish();
        });
        network.Join();
    }

    std::string Address() const override { return address; }
    void Post(std::function<void()> function) override { hub.PostToPeers(std::move(function)); }

    base::Result<> LoadCertificate() {
        const WebSettings& settings = hub.settings;
        if (settings.certificate.empty() != settings.privateKey.empty()) {
            return base::Fail("\"certificate\" and \"privateKey\" must be set together");
        }
        // With neither file set, tls stays empty, and Welcome goes by that to serve plain TCP.
        if (settings.certificate.empty()) return {};

        tls.emplace(asio::ssl::context::tls_server);
        SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
        beast::error_code error;
        tls->use_certificate_chain_file(settings.certificate, error);
        if (error) return base::Fail("{} is not a readable PEM certificate", settings.certificate.string());
        tls->use_private_key_file(settings.privateKey, asio::ssl::context::pem, error);
        // The key may be readable and still belong to another certificate, which would otherwise
        // show only when handshakes fail.
        if (error || !SSL_CTX_check_private_key(tls->native_handle())) {
            return base::Fail("{} is not the certificate's PEM key", settings.privateKey.string());
        }
        return {};
    }

    base::Result<> Listen(const tcp::endpoint& endpoint) {
        // Beyond this machine, plain HTTP is allowed only when the settings say that a proxy
        // stands in front.
        if (!endpoint.address().is_loopback() && !tls && !hub.settings.behindProxy) {
            return base::Fail("Listening on {} needs a \"certificate\" or \"behindProxy: true\"", hub.settings.listen);
        }
        beast::error_code error;
        acceptor.open(endpoint.protocol(), error);
        // Keeps a child process from inheriting the socket, which would hold the port after this
        // process has ended.
        if (!error) fcntl(acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
        if (error) return base::Fail("Cannot listen on {}: {}", hub.settings.listen, error.message());

        // Asked of the socket, not the settings: for port 0 the system has picked one by now. It
        // is written before the threads start, so Address can read it without a lock.
        address = fmt::to_string(fmt::streamed(acceptor.local_endpoint()));
        asio::co_spawn(network.First(), AcceptAll(), asio::detached);
        network.Start();
        return {};
    }

private:
    asio::awaitable<void> AcceptAll() {
        while (!hub.Stopping()) {
            beast::error_code error;
            tcp::endpoint peer;
            auto socket =
                co_await acceptor.async_accept(network.Next(), peer, asio::redirect_error(asio::use_awaitable, error));
            if (!error) {
                failing = false;
                Welcome(std::move(socket), OriginOf(peer.address()));
            } else if (!hub.Stopping()) {
                // Once for each spell of failures, which may last until another connection ends.
                if (!std::exchange(failing, true)) LogError("Cannot accept a connection: " + error.message());
                co_await asio::steady_timer(network.First(), AcceptRetryTime).async_wait(asio::use_awaitable);
            }
        }
    }

    void Welcome(tcp::socket socket, const Origin& peer) {
        beast::error_code ignored;
        // Small answers go out at once instead of waiting to be joined with later ones. An error
        // does not matter here; a broken socket shows at the first read.
        socket.set_option(tcp::no_delay(true), ignored);
        beast::tcp_stream stream(std::move(socket));
        if (tls) return Converse(hub, TlsStream(std::move(stream), *tls), peer);
        Converse(hub, std::move(stream), peer);
    }

    // Declared before the network and the hub, so it is destroyed after them; TLS streams are made
    // from this context.
    std::optional<asio::ssl::context> tls;
    NetworkThreads network;
    Hub hub;
    tcp::acceptor acceptor{network.First()};
    std::string address;
    bool failing = false;  // To accept.
};

}  // namespace

base::Result<std::unique_ptr<HttpServer>> HttpServer::Start(const WebSettings& settings, Router router,
                                                            PeerHandler* peers) {
    const auto endpoint = ParseEndpoint(settings.listen);
    if (!endpoint) return base::Fail(endpoint);
    auto listener = std::make_unique<Listener>(settings, std::move(router), peers);
    // Must come before Listen, which checks whether a certificate was loaded before it opens a
    // public address.
    if (const auto loaded = listener->LoadCertificate(); !loaded) return base::Fail(loaded);
    if (const auto listening = listener->Listen(*endpoint); !listening) return base::Fail(listening);
    return listener;
}

}  // namespace server
