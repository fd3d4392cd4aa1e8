#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// How a message waits for its turn. All keep one order.
enum class Haste {
    /// As `Paced`, but left out for a client that has fallen behind.
    Sheddable,
    /// It may wait a moment, to leave together with others.
    Paced,
    AtOnce,
};

/// A signed-in player's WebSocket, as the services see it. Used by its `PeerHandler` alone.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    /// Runs on another thread, where it may block, and gives what is then to run as the handler's own call.
    using Errand = std::move_only_function<std::move_only_function<void()>()>;

    explicit Peer(std::string playerId) : playerId(std::move(playerId)) {}
    virtual ~Peer() = default;

    /// Never waits, and never calls back. From any thread.
    virtual void Send(std::string_view bytes, Haste haste) = 0;
    /// The errands of all peers run one at a time, in order, and also after their peer has gone.
    virtual void Run(Errand errand) = 0;
    /// `PeerHandler::Closed` follows later.
    virtual void Close() = 0;

    const std::string playerId;
};

/// What listens to all peers. It has one caller at a time, so it and what it keeps need no lock of their own.
class PeerHandler {
public:
    virtual ~PeerHandler() = default;

    /// False closes the connection.
    virtual bool Receive(Peer& peer, std::string_view bytes) = 0;
    virtual void Closed(Peer& peer) = 0;
};

}  // namespace server
