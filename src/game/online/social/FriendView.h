#pragma once

#include <string>

#include "net/live/FriendMessages.h"

namespace game {

/// One row of the list of friends, requests and blocks.
struct FriendView {
    using Kind = net::Relation;

    std::string Id, Name;
    /// The key of the map that they last published, if any.
    std::string Map;
    bool Online;
    Kind Type;
};

}  // namespace game
