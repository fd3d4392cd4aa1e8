#pragma once

#include "net/live/FriendMessages.h"

// What a node tells all the others.
namespace server {

/// The node has just joined, and knows nobody's presence.
struct NodeArrived {
    RECORD_FIELDS()
};

/// The player is asking this node for a room, or has signed in anew, and so gives up any seat on another.
struct SeatSought {
    std::string playerId;

    RECORD_FIELDS(playerId)
};

/// What two players are to each other has changed in the store.
struct TieChanged {
    std::string actorId;
    std::string otherId;

    RECORD_FIELDS(actorId, otherId)
};

using Notice = std::variant<NodeArrived, SeatSought, TieChanged, net::PresenceChanged>;

}  // namespace server
