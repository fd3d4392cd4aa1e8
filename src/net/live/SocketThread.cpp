/*
 * Runs one `io_context` on one thread for all sockets, and picks TLS or plain TCP for each by its
 * site's prefix.
 */
#include "net/live/SocketThread.h"

#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include "net/live/SocketTransports.h"

namespace net {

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
    // Without this guard `run` would return while no socket is open, and later ones would make no
    // progress.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // It must stay the last member: it starts once the context exists, and is joined before the
    // context is destroyed.
    std::jthread thread{[this] { context.run(); }};
};

SocketThread::SocketThread() : network(std::make_unique<Network>()) {}

SocketThread::~SocketThread() {
    // The guard keeps `run` going, so without this the thread's join would never end.
    network->context.stop();
}

std::shared_ptr<WebSocket> SocketThread::Open(const std::string& site, std::string token, SocketEvents events) {
    if (site.starts_with("https://")) {
        return OpenSocket(TlsStream(beast::tcp_stream(network->context), network->Tls()), AuthorityOf(site),
                          std::move(token), std::move(events));
    }
    return OpenSocket(beast::tcp_stream(network->context), AuthorityOf(site), std::move(token), std::move(events));
}

}  // namespace net
