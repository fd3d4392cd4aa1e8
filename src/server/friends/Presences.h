#pragma once

#include <map>
#include <unordered_map>

#include "server/nodes/Cluster.h"

namespace server {

/// The presence of every player who shows one, on whichever node. A player may be on two at once: with two devices, or
/// for a moment when sent from one to the other. The newer presence then counts.
class Presences {
public:
    /// An offline one ends the player's presence on that node. Gives what the player's friends are to see now.
    net::Presence Set(NodeId node, const net::PresenceChanged& change);
    net::Presence Of(const std::string& playerId) const;

    std::vector<net::PresenceChanged> AllOn(NodeId node) const;

private:
    std::unordered_map<std::string, std::map<NodeId, net::Presence>> players;
};

}  // namespace server
