#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "server/nodes/Membership.h"

namespace server {

/// The nodes on one PostgreSQL database. A thread of its own keeps this node's `Membership`, and begins a new one when
/// that is lost.
class PostgresCluster final : public Cluster {
public:
    explicit PostgresCluster(std::string databaseUrl);
    ~PostgresCluster() override;

    base::Result<> Join(std::string url, ClusterHandler& handler, Post post) override;
    void Leave() override;
    bool Joined() const override { return joined; }

    void Place(std::string room, Placed then) override;
    void Report(std::string room, Occupancy occupancy) override;
    void Tell(const Notice& notice) override;

private:
    struct Placing {
        std::string room;
        Placed then;
    };
    struct Reporting {
        std::string room;
        Occupancy occupancy;
    };
    struct Telling {
        std::string packedNotices;
    };
    using Job = std::variant<Placing, Reporting, Telling>;

    void Queue(Job job);
    std::optional<Job> NextJob();

    void KeepJoined(const std::stop_token& stop, base::Result<Membership> membership);
    base::Result<> Serve(const std::stop_token& stop, Membership& membership);
    base::Result<> Do(Membership& membership, const Job& job);
    base::Result<> PassOnHeard(Membership& membership);
    void KeepOnly(const std::set<NodeId>& living);
    void DropOut();
    /// Until a job comes, `socket` is readable or a beat has passed.
    void Wait(int socket = -1) const;

    const std::string databaseUrl;
    std::string nodeUrl;
    ClusterHandler* handler = nullptr;
    Post post;
    std::set<NodeId> knownNodes;

    std::mutex jobsMutex;
    std::deque<Job> jobs;
    const int doorbell;
    std::atomic<bool> joined = false;
    std::jthread thread;
};

}  // namespace server
