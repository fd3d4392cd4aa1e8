#pragma once

#include "server/nodes/Cluster.h"

namespace server {

/// The cluster of a server that has its store to itself: every room is here, and there is nobody to tell.
class LoneNode final : public Cluster {
public:
    base::Result<> Join(std::string, ClusterHandler&, Post) override { return {}; }
    void Leave() override {}
    bool Joined() const override { return true; }

    void Place(std::string, Placed then) override { then(RoomPlace{}); }
    void Report(std::string, Occupancy) override {}
    void Tell(const Notice&) override {}
};

}  // namespace server
