#pragma once

#include <atomic>
#include <unordered_set>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "net/Protocol.h"
#include "server/Settings.h"
#include "server/web/Peer.h"
#include "server/web/Router.h"

namespace server {

namespace asio = boost::asio;

/// A connection of any kind, as the hub knows it.
class Connection {
public:
    virtual ~Connection() = default;

    /// The server is stopping: close as soon as no answer is owed.
    virtual void Dismiss() = 0;
};

/// What the connections of a listener share. Used on the network's one thread.
class Hub {
public:
    Hub(WebSettings settings, Router router, PeerHandler* peers)
        : settings(std::move(settings)),
          peers(peers),
          router(std::move(router)),
          quickThreads(this->settings.workerThreads),
          slowThreads(this->settings.slowThreads) {}

    const WebSettings settings;
    PeerHandler* const peers;

    /// Counts a connection in, unless there are too many of all or from its address.
    bool Admit(Connection& connection, const Origin& peer) {
        if (stopping || std::ssize(connections) >= settings.mostConnections) return false;
        const bool limited = !peer.loopback && !settings.behindProxy;
        if (limited && std::cmp_greater_equal(addresses.count(peer.address), settings.mostConnectionsPerAddress)) {
            return false;
        }
        connections.insert(&connection);
        addresses.insert(peer.address);
        return true;
    }

    void Leave(Connection& connection, const Origin& peer) {
        if (connections.erase(&connection)) addresses.erase(addresses.find(peer.address));
    }

    bool Stopping() const { return stopping; }

    void Stop() {
        stopping = true;
        for (Connection* connection : connections) connection->Dismiss();
    }

    /// Runs the request's handler in its lane.
    asio::awaitable<Response> Answer(const Request& request) {
        const Route& route = router.Find(request);
        if (route.lane == Lane::Quick) co_return co_await RunOn(quickThreads, route, request);
        if (slowRequests >= MostSlowRequests) co_return Busy();
        ++slowRequests;
        Response response = co_await RunOn(slowThreads, route, request);
        --slowRequests;
        co_return response;
    }

    /// Errands have one thread, so they also end in the order they came.
    void RunErrand(const asio::any_io_executor& network, Peer::Errand errand) {
        const auto waiting = asio::prefer(network, asio::execution::outstanding_work.tracked);
        asio::post(errandThread, [waiting, run = std::move(errand)]() mutable { asio::post(waiting, run()); });
    }

private:
    static constexpr int MostSlowRequests = 256;

    static Response Busy() { return ErrorResponse({"The server is busy", net::ErrorCodes::Unavailable}); }

    asio::awaitable<Response> RunOn(asio::thread_pool& threads, const Route& route, const Request& request) {
        const auto run = [&]() -> asio::awaitable<Response> { co_return stopping ? Busy() : route.Answer(request); };
        co_return co_await asio::co_spawn(threads, run, asio::use_awaitable);
    }

    const Router router;
    std::unordered_set<Connection*> connections;
    std::unordered_multiset<std::string> addresses;
    std::atomic<bool> stopping = false;
    int slowRequests = 0;
    asio::thread_pool quickThreads;
    asio::thread_pool slowThreads;
    asio::thread_pool errandThread{1};
};

/// An IPv6 subscriber owns a whole /64, so that counts as one address.
inline Origin OriginOf(const asio::ip::address& address) {
    if (address.is_v4() || address.is_loopback()) return {address.to_string(), address.is_loopback()};
    if (address.to_v6().is_v4_mapped()) return OriginOf(make_address_v4(asio::ip::v4_mapped, address.to_v6()));
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return {asio::ip::address_v6(bytes).to_string()};
}

}  // namespace server
