/*
 * Runs a node's membership on a thread of its own, so that callers never wait for the database.
 * Calls become jobs in a queue and ring the doorbell, and the thread does them one by one between
 * passing on notices and looking for dead nodes. What it learns goes back through `post`, never
 * straight to the handler. An error ends the stay: the queue is emptied, the handler is told, and
 * the thread tries to join anew.
 */
#include "server/nodes/PostgresCluster.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "base/Overloaded.h"
#include "server/Log.h"

namespace server {
namespace {

using Steady = std::chrono::steady_clock;

/// How often the node looks for dead ones, which also shows that it lives, or tries to join again.
constexpr std::chrono::milliseconds Beat{500};

}  // namespace

PostgresCluster::PostgresCluster(std::string databaseUrl)
    : databaseUrl(std::move(databaseUrl)), doorbell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

PostgresCluster::~PostgresCluster() {
    // The thread polls the doorbell, so it must have ended before that is closed.
    Leave();
    close(doorbell);
}

base::Result<> PostgresCluster::Join(std::string url, ClusterHandler& joiner, Post poster) {
    // The first attempt is made on the caller's thread, so that a wrong URL is reported at once
    // instead of being retried for ever. The thread starts last, as it reads the members set
    // before it.
    auto membership = Membership::Begin(databaseUrl, url);
    if (!membership) return base::Fail("The database: {}", membership.error().message);
    nodeUrl = std::move(url);
    handler = &joiner;
    post = std::move(poster);
    joined = true;
    thread = std::jthread(std::bind_front(&PostgresCluster::KeepJoined, this), std::move(membership));
    return {};
}

void PostgresCluster::Leave() {
    thread.request_stop();
    // Wakes the thread from its poll, which would otherwise last up to a whole beat.
    eventfd_write(doorbell, 1);
    if (thread.joinable()) thread.join();
    joined = false;
}

void PostgresCluster::Place(std::string room, Placed then) {
    Queue(Placing{std::move(room), std::move(then)});
}

void PostgresCluster::Report(std::string room, Occupancy occupancy) {
    Queue(Reporting{std::move(room), occupancy});
}

void PostgresCluster::Tell(const Notice& notice) {
    const std::string packed = net::Pack(notice);
    std::unique_lock lock(jobsMutex);
    Telling* const last = jobs.empty() ? nullptr : std::get_if<Telling>(&jobs.back());
    // Only the last job is added to, so a notice does not overtake a placing or a report queued
    // before it. With 4,900 bytes waiting, 100 more still fit and 101 start a new job. The waiting
    // job has rung the doorbell already.
    if (last && last->packedNotices.size() + packed.size() <= Membership::MostNoticeBytes) {
        last->packedNotices += packed;
        return;
    }
    lock.unlock();
    Queue(Telling{packed});
}

void PostgresCluster::Queue(Job job) {
    const std::scoped_lock lock(jobsMutex);
    // Checked under the lock that `DropOut` holds while it clears the queue, so no job of the old
    // stay slips in behind it. A placing dropped here never calls its `then`.
    if (!joined) return;
    jobs.push_back(std::move(job));
    eventfd_write(doorbell, 1);
}

// The lock is let go before the job is done, so callers can queue more while the database is busy.
std::optional<PostgresCluster::Job> PostgresCluster::NextJob() {
    const std::scoped_lock lock(jobsMutex);
    if (jobs.empty()) return std::nullopt;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

// An error in `membership` means that the node is out, and leads to a pause of at most one beat
// and a new attempt. Each attempt draws a new id, so the others see a new node. `Serve` returns
// without an error only when asked to stop.
void PostgresCluster::KeepJoined(const std::stop_token& stop, base::Result<Membership> membership) {
    while (!stop.stop_requested()) {
        if (!membership) {
            Wait();
            membership = Membership::Begin(databaseUrl, nodeUrl);
            if (membership) LogInfo("Joined the other nodes again");
        } else if (const auto served = Serve(stop, *membership); !served) {
            LogError("Cut off from the other nodes: " + served.error().message);
            DropOut();
            membership = base::Fail(served);
        }
    }
}

base::Result<> PostgresCluster::Serve(const std::stop_token& stop, Membership& membership) {
    joined = true;
    // `nextBeat` starts at the clock's epoch, so the first round looks for living nodes right
    // away. Later beats, 500 ms apart, also stay well within the 10 seconds of silence that the
    // database allows.
    for (Steady::time_point nextBeat; !stop.stop_requested();) {
        if (Steady::now() >= nextBeat) {
            nextBeat = Steady::now() + Beat;
            const auto living = membership.LivingNodes();
            if (!living) return base::Fail(living);
            KeepOnly(*living);
        }
        if (auto passed = PassOnHeard(membership); !passed) return passed;
        const auto job = NextJob();
        if (!job) {
            Wait(membership.Socket());
        } else if (auto done = Do(membership, *job); !done) {
            return done;
        }
    }
    return {};
}

base::Result<> PostgresCluster::Do(Membership& membership, const Job& job) {
    return std::visit(base::Overloaded{
                          [&](const Placing& placing) -> base::Result<> {
                              const auto place = membership.Place(placing.room);
                              if (!place) return base::Fail(place);
                              // The `SeatSought` of the node that sent the player here must not arrive after the seat.
                              const auto passed = PassOnHeard(membership);
                              // Posted after the notices, so it also runs after them. If they
                              // could not be fetched, the stay is over and nobody is answered.
                              if (passed) post(std::bind_front(placing.then, *place));
                              return passed;
                          },
                          [&](const Reporting& report) { return membership.Report(report.room, report.occupancy); },
                          [&](const Telling& telling) { return membership.Tell(telling.packedNotices); },
                      },
                      job);
}

base::Result<> PostgresCluster::PassOnHeard(Membership& membership) {
    auto all = membership.TakeHeard();
    if (!all) return base::Fail(all);
    for (Membership::Heard& heard : *all) {
        // A node may arrive and die between two beats. Noting it here lets `KeepOnly` still report
        // it as gone.
        knownNodes.insert(heard.from);
        post([this, told = std::move(heard)] {
            for (const Notice& notice : told.notices) handler->Hear(told.from, notice);
        });
    }
    return {};
}

// With 3 and 5 known and 5 and 8 living, 3 is reported gone, and 5 and 8 are known from then on.
void PostgresCluster::KeepOnly(const std::set<NodeId>& living) {
    for (const NodeId node : std::exchange(knownNodes, living)) {
        if (!living.contains(node)) post([this, node] { handler->Gone(node); });
    }
}

void PostgresCluster::DropOut() {
    {
        const std::scoped_lock lock(jobsMutex);
        joined = false;
        jobs.clear();
    }
    // The handler closes its own side first and then hears that each known node is gone, as
    // nothing more will be learned of them.
    post([this] { handler->CutOff(); });
    KeepOnly({});
}

void PostgresCluster::Wait(int socket) const {
    pollfd watched[]{{doorbell, POLLIN, 0}, {socket, POLLIN, 0}};
    poll(watched, std::size(watched), static_cast<int>(Beat.count()));
    eventfd_t rings = 0;
    // Resets the count, or the next poll would return at once. Many rings may end in one wake,
    // which is enough because `Serve` waits only when the queue is empty.
    eventfd_read(doorbell, &rings);
}

}  // namespace server
