#pragma once

#include <functional>

#include "base/Result.h"
#include "server/nodes/Notices.h"

namespace server {

/// One stay of one node in the cluster.
using NodeId = std::int64_t;
inline constexpr NodeId ThisNode = 0;

enum class Occupancy { Empty, Open, Full };

/// Where a room lives.
struct RoomPlace {
    bool here = true;
    std::string nodeUrl;  // This and the next only of a room on another node.
    bool full = false;
};

/// What a node does about the others. Called by one caller at a time, as `PeerHandler`.
class ClusterHandler {
public:
    virtual ~ClusterHandler() = default;

    virtual void Hear(NodeId from, const Notice& notice) = 0;
    virtual void Gone(NodeId node) = 0;
    /// This node has dropped out: its rooms are no longer its own, and it will miss notices until it has joined again.
    virtual void CutOff() = 0;
};

/// The nodes that share a store, as one of them knows them. No call waits, and all take effect in order.
class Cluster {
public:
    /// Runs a function with the peer handler to itself, in order.
    using Post = std::function<void(std::function<void()>)>;
    using Placed = std::function<void(const RoomPlace&)>;

    virtual ~Cluster() = default;

    /// `url` is where players reach this very node.
    virtual base::Result<> Join(std::string url, ClusterHandler& handler, Post post) = 0;
    /// Nothing is posted after it.
    virtual void Leave() = 0;
    virtual bool Joined() const = 0;

    /// Finds the room's node, which becomes this one if it has none. A node that is cut off meanwhile gets no answer.
    virtual void Place(std::string room, Placed then) = 0;
    /// Of a room that is here. An empty one is given up.
    virtual void Report(std::string room, Occupancy occupancy) = 0;
    virtual void Tell(const Notice& notice) = 0;
};

}  // namespace server
