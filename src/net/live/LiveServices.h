#pragma once

#include "net/live/Friends.h"
#include "net/live/Rooms.h"

namespace net {

/// Rooms and friends over one connection, as whoever is signed in to `accounts`.
struct LiveServices {
    explicit LiveServices(const Accounts& accounts) : link(accounts) {}
    ~LiveServices() { link.Close(); }

    /// Once a frame.
    void Tick(float realSeconds) {
        link.FollowAccount();
        friends.Tick(realSeconds);
    }

    Link link;
    Rooms rooms{link};
    Friends friends{link};
};

}  // namespace net
