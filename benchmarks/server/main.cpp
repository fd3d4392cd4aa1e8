// The real server program under a thousand players, each on a connection of their own, with every write durable.
// It runs on SQLite, or on the empty PostgreSQL database whose address is its argument.

#include <algorithm>
#include <latch>
#include <random>
#include <thread>

#include "Percentile.h"
#include "server/RandomId.h"
#include "server/Server.h"
#include "server/accounts/AccountStore.h"
#include "server/players/Rankings.h"
#include "server/web/FileLimit.h"
#include "support/Folders.h"
#include "support/server/HttpPlayer.h"
#include "support/server/Must.h"
#include "support/server/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;
using base::Json;

constexpr int Players = 1000;
constexpr int RankedPlayers = 100'000;
// Shared among 1000 players, this is a batch from each every 312.5 ms.
constexpr double OfferedBatchesPerSecond = 3200;
constexpr auto PacedTime = 10s;
constexpr auto FloodTime = 4s;

/// A player in the field, who moves and defeats a monster now and then.
class Bot {
public:
    explicit Bot(const std::string& site) : player(site) { player.CreateCharacter("Bot"); }

    void SendBatch() {
        constexpr int BatchesPerKill = 8;
        Json events = Json::array();
        // The number is raised first, so the kills go with batches 8, 16, 24 and so on.
        if (++batchId % BatchesPerKill == 0) events.push_back({{"t", "kill"}, {"lvl", 1}, {"exp", 10}, {"active", ""}});
        events.push_back(
            {{"t", "prefs"}, {"hasLastPos", true}, {"lastX", batchId}, {"lastY", 0}, {"lastZ", 1.5}, {"lastYaw", 90}});
        const Json answer = player.Call("events", {{"events", events}}, batchId);
        // The server's answer must name this very batch as the last it took; anything else stops
        // the benchmark.
        if (answer["lastBatch"] != batchId) throw std::runtime_error("a batch was refused: " + answer.dump());
    }

private:
    test::HttpPlayer player;
    int batchId = 1;
};

/// One stretch of load. With no `interval`, each player sends again as soon as they are answered.
struct Run {
    Clock::duration interval;
    Clock::duration length;
};

struct Figures {
    double batchesPerSecond;
    std::vector<double> latencies;
    double serverMicrosecondsPerBatch;
};

/// Latency counts from when a batch was due, so a server that falls behind cannot hide it.
std::vector<double> Play(Bot& bot, Clock::time_point due, Clock::time_point end, Clock::duration interval) {
    std::vector<double> latencies;
    // The next batch is due one interval after the last was due, not after its answer. If an
    // answer takes 400 ms at an interval of 312.5 ms, the next batch is already 87.5 ms late, goes
    // out at once and has that delay in its latency. With no interval it is due when the answer
    // arrives.
    for (; due < end; due = interval == 0s ? Clock::now() : due + interval) {
        std::this_thread::sleep_until(due);
        bot.SendBatch();
        latencies.push_back(Milliseconds(Clock::now() - due).count());
    }
    return latencies;
}

Figures Measure(const test::ServerProcess& server, const std::string& site, Run run) {
    // One list for each player, so the threads write without a lock.
    std::vector<std::vector<double>> latencies(Players);
    // The first latch holds the clock back until each player has a character, so signing up is not
    // measured. The second lets the players go, and only after the start time is written, so they
    // can read it without a race.
    std::latch signedIn(Players);
    std::latch started(1);
    Clock::time_point start;
    std::vector<std::jthread> players;
    for (int i = 0; i < Players; ++i) {
        // An exception that leaves a player's thread ends the whole program, so a refused batch
        // cannot pass into the figures.
        players.emplace_back([&, i] {
            Bot bot(site);
            signedIn.count_down();
            started.wait();
            // Players begin spread evenly over one interval: at 312.5 ms, player 500 is first due
            // 156 ms after the start.
            latencies[i] = Play(bot, start + run.interval * i / Players, start + run.length, run.interval);
        });
    }
    signedIn.wait();
    const Seconds processorBefore = server.ProcessorTime();
    // A little ahead, so the threads have time to wake before the first batch is due.
    start = Clock::now() + 200ms;
    started.count_down();
    // Joins the threads. The latencies may be read only after this.
    players.clear();
    // Includes the answers that came in after the end of the run, as their batches are counted
    // too.
    const Seconds elapsed = Clock::now() - start;

    std::vector<double> all;
    for (const auto& own : latencies) all.insert(all.end(), own.begin(), own.end());
    const double batches = static_cast<double>(all.size());
    return {batches / elapsed.count(), all, (server.ProcessorTime() - processorBefore) / 1us / batches};
}

void AddRankedPlayers(const server::Settings& store) {
    // Seeded the same in each run, so the scores do not vary between runs; the ids do.
    std::mt19937 random;
    std::vector<server::Statement> statements;
    for (int i = 0; i < RankedPlayers; ++i) {
        const std::string id = server::RandomId(server::PlayerIdLength);
        const int score = std::uniform_int_distribution(2000, 60'999)(random);
        statements.push_back({"INSERT INTO players VALUES ($1, 0)", {id}});
        // The level and the third figure both follow from the score: 45,500 gives level 45 and
        // 151. The lowest score, 2000, still gives level 2.
        std::ranges::move(server::Rankings::Place(id, {"Tamer", "male", score / 1000, score, score / 300}),
                          std::back_inserter(statements));
    }
    test::Must(test::Must(server::OpenStore(store))->Write(statements));
}

/// Asked by a player below all the others, whose own place takes longest to count.
double LeaderboardMilliseconds(const std::string& site) {
    const test::HttpPlayer last(site);
    last.CreateCharacter("Last");
    std::vector<double> times;
    for (int i = 0; i < 50; ++i) {
        const auto asked = Clock::now();
        const Json page = last.Call("leaderboard", {{"board", "tamer_level"}, {"limit", 10}});
        times.push_back(Milliseconds(Clock::now() - asked).count());
        // A rank under 100,000 would mean that some of the ranked players were not counted above
        // this one.
        if (page["me"]["rank"] < RankedPlayers) throw std::runtime_error("a wrong rank: " + page.dump());
    }
    // Of 50 times this takes the one at 49 * 90 / 100 = 44, so five slower ones lie above it.
    return bench::Percentile(times, 90);
}

}  // namespace

int main(int argc, char** argv) {
    server::RaiseFileLimit();
    const test::TemporaryFolder data;
    const std::string databaseUrl = argc > 1 ? argv[1] : "";
    // The ranked players are written before the server opens the same store.
    AddRankedPlayers({.dataFolder = data.Path(), .databaseUrl = databaseUrl});
    test::ServerProcess server({"serve", "--data", data.Path(), "--database", databaseUrl, "--listen", "127.0.0.1:0"});
    const std::string site = server.AwaitUrl();

    // The quotient is a fraction of a second in floating point, so it is rounded to the clock's
    // own whole unit.
    const auto interval = std::chrono::round<Clock::duration>(Seconds(Players / OfferedBatchesPerSecond));
    const Figures paced = Measure(server, site, {interval, PacedTime});
    fmt::print("batches_per_s {:.0f}\n", paced.batchesPerSecond);
    fmt::print("batch_p50_ms {:.1f}\n", bench::Percentile(paced.latencies, 50));
    fmt::print("batch_p99_ms {:.1f}\n", bench::Percentile(paced.latencies, 99));
    fmt::print("batch_cpu_us {:.0f}\n", paced.serverMicrosecondsPerBatch);
    // With no interval each player sends as fast as the answers come, so this finds the highest
    // rate, while the figures above are for a fixed load. It makes 1000 new characters of its own.
    fmt::print("peak_batches_per_s {:.0f}\n", Measure(server, site, {0s, FloodTime}).batchesPerSecond);
    fmt::print("leaderboard_ms {:.1f}\n", LeaderboardMilliseconds(site));
}
