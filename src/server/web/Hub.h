#pragma once

#include <atomic>
#include <mutex>
#include <unordered_set>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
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

/// A connection of any kind, as the hub knows it. Each keeps to one network thread, whose executor is its strand.
class Connection {
public:
    explicit Connection(asio::any_io_executor strand) : strand(std::move(strand)) {}
    virtual ~Connection() = default;

    /// The server is stopping: close as soon as no answer is owed. On the connection's strand.
    virtual void Dismiss() = 0;

    const asio::any_io_executor strand;
};

/// What the connections of a listener share, from any of the network's threads.
class Hub {
public:
    using Network = asio::io_context::executor_type;

    /// What is posted to the peer handler runs on `turns`, which has one thread.
    Hub(WebSettings settings, Router router, PeerHandler* peers, const Network& turns)
        : settings(std::move(settings)),
          peers(peers),
          turns(turns),
          router(std::move(router)),
          quickThreads(this->settings.workerThreads),
          slowThreads(this->settings.slowThreads) {}

    const WebSettings settings;

    /// Calls the peer handler, which thereby has one caller at a time and needs no lock of its own. From any thread.
    template <class Call>
    auto WithPeers(Call call) {
        const std::scoped_lock lock(peersMutex);
        return call(*peers);
    }

    /// Runs a function as `WithPeers` does, after those that were posted before it. From any thread.
    void PostToPeers(std::move_only_function<void()> function) { PostToPeers(turns, std::move(function)); }

    /// Counts a connection in, unless there are too many of all or from its address.
    bool Admit(Connection& connection, const Origin& peer) {
        const std::scoped_lock lock(mutex);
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
        const std::scoped_lock lock(mutex);
        if (connections.erase(&connection)) addresses.erase(addresses.find(peer.address));
    }

    bool Stopping() const { return stopping; }

    /// Nothing is admitted after it, so a connection that is still counted when its strand comes is still there.
    void Stop() {
        const std::scoped_lock lock(mutex);
        stopping = true;
        for (Connection* connection : connections) {
            asio::post(connection->strand, [this, connection] {
                const std::scoped_lock stillThere(mutex);
                if (connections.contains(connection)) connection->Dismiss();
            });
        }
    }

    /// Runs the request's handler in its lane.
    asio::awaitable<Response> Answer(const Request& request) {
        const Route& route = router.Find(request);
        if (route.lane == Lane::Quick) co_return co_await RunOn(quickThreads, route, request);
        if (slowRequests.fetch_add(1) >= MostSlowRequests) {
            --slowRequests;
            co_return Busy();
        }
        Response response = co_await RunOn(slowThreads, route, request);
        --slowRequests;
        co_return response;
    }

    /// Errands have one thread, so they also end in the order they came.
    void RunErrand(Peer::Errand errand) {
        const auto waiting = asio::prefer(turns, asio::execution::outstanding_work.tracked);
        asio::post(errandThread, [this, waiting, run = std::move(errand)]() mutable { PostToPeers(waiting, run()); });
    }

private:
    static constexpr int MostSlowRequests = 256;

    static Response Busy() { return ErrorResponse({"The server is busy", net::ErrorCodes::Unavailable}); }

    void PostToPeers(const auto& executor, std::move_only_function<void()> function) {
        asio::post(executor, [this, run = std::move(function)]() mutable { WithPeers([&](PeerHandler&) { run(); }); });
    }

    asio::awaitable<Response> RunOn(asio::thread_pool& threads, const Route& route, const Request& request) {
        const auto run = [&]() -> asio::awaitable<Response> { co_return stopping ? Busy() : route.Answer(request); };
        co_return co_await asio::co_spawn(threads, run, asio::use_awaitable);
    }

    PeerHandler* const peers;
    std::mutex peersMutex;
    const Network turns;
    const Router router;
    std::mutex mutex;  // For the connections.
    std::unordered_set<Connection*> connections;
    std::unordered_multiset<std::string> addresses;
    std::atomic<bool> stopping = false;
    std::atomic<int> slowRequests = 0;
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
