// The real server program with its rooms full of players who never stand still, and then with a crowd of idle ones.

#include <algorithm>
#include <fstream>
#include <numeric>
#include <thread>

#include "base/Sha256.h"
#include "net/Protocol.h"
#include "net/live/Messages.h"
#include "net/live/SocketThread.h"
#include "server/RandomId.h"
#include "server/accounts/AccountStore.h"
#include "server/web/FileLimit.h"
#include "support/Folders.h"
#include "support/server/Must.h"
#include "support/server/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using namespace net;
using Clock = std::chrono::steady_clock;

// 1500 players in rooms of 30 fill 50 rooms.
constexpr int Players = 1500;
constexpr int RoomSize = 30;
constexpr int IdlePlayers = 15'000;
constexpr int ArrivalsAtOnce = 250;
constexpr int Ticks = 150;
// About fifteen ticks a second, so 150 ticks last ten seconds.
constexpr std::chrono::microseconds TickTime(66'667);
constexpr auto IdleTime = 12s;  // Longer than the silence that the server allows.
constexpr auto Patience = 30s;

/// One kind of message, at the size and rate at which the game sends it.
struct Traffic {
    int everyTicks;
    std::size_t bytes;
    Delivery delivery;
    // Sent as the state in slot 0, and not as a call to all others.
    bool isState = false;
    // Sent by one bot of each room only.
    bool ownerOnly = false;
};

// At fifteen ticks a second the first goes out 15 times a second, the skill once in three seconds
// and the chat once in ten.
constexpr Traffic GameTraffic[] = {
    {1, 49, Delivery::Unreliable, true},          // The motion of a tamer and a partner.
    {6, 8, Delivery::Unreliable},                 // An attack.
    {45, 48, Delivery::Reliable},                 // A skill.
    {150, 120, Delivery::Reliable},               // A line of chat.
    {3, 845, Delivery::Unreliable, false, true},  // Forty monsters.
};

/// Each payload begins with when it was due, so a sender that falls behind cannot hide it.
struct Stamp {
    // Wraps after about 71 minutes, which does no harm because latencies come from unsigned
    // subtraction. Due at 4,294,967,000 and heard at 704 still gives 1,000 microseconds.
    std::uint32_t microseconds = 0;
    bool reliable = false;

    RECORD_FIELDS(microseconds, reliable)
};

std::uint32_t MicrosecondsAt(Clock::time_point time) {
    return static_cast<std::uint32_t>(time.time_since_epoch() / 1us);
}

/// What the bots of one thread have heard.
struct Tally {
    static constexpr std::uint32_t LongestMilliseconds = 10'000;

    // One delivery may hold several messages, so it is read until the bytes run out or the reader
    // finds them unsound. The time is taken once, before reading, so unpacking does not add to the
    // latency.
    void Hear(std::string_view bytes) {
        const std::uint32_t now = MicrosecondsAt(Clock::now());
        for (WireReader reader(bytes); reader.Sound() && reader.BytesLeft() > 0;) {
            const auto message = reader.Next<ServerMessage>();
            if (const auto* state = std::get_if<StateChanged>(&message)) Count(state->slots.at(0).value, now);
            if (const auto* call = std::get_if<CallMade>(&message)) Count(call->call, now);
            // A refusal is not counted, so a bot that is refused makes the wait for answers run
            // out and throw.
            if (const auto* reply = std::get_if<Reply>(&message))
                answered += !std::holds_alternative<Refusal>(reply->answer);
        }
    }

    void Count(const Blob& payload, std::uint32_t now) {
        const auto stamp = WireReader(payload.bytes).Next<Stamp>();
        // The last element gathers all that took ten seconds or longer, so late messages still
        // count in the total.
        ++byMillisecond[std::min((now - stamp.microseconds) / 1000, LongestMilliseconds)];
        reliable += stamp.reliable;
    }

    // Atomic, because the main thread adds these up while bots may still be hearing messages.
    std::array<std::atomic<long>, LongestMilliseconds + 1> byMillisecond{};
    std::atomic<long> reliable = 0, answered = 0, closed = 0;
};

/// Bots on a few threads.
class Crowd {
public:
    /// Each connects, asks its question and is answered.
    Crowd(const std::string& site, std::span<const std::string> tokens, const std::function<Question(int)>& question) {
        for (const std::string& token : tokens) {
            const int index = static_cast<int>(bots.size());
            // The same remainder picks the tally and the thread, so bots 0, 3, 6 and so on share
            // both and each tally belongs to one thread.
            Tally& tally = tallies[index % Threads];
            bots.push_back(threads[index % Threads].Open(
                site, token,
                {std::bind_front(&Tally::Hear, &tally), [&tally](const base::Error&) { ++tally.closed; }}));
            Ask(*bots.back(), question(index));
            // Holds the next arrivals back until the questions so far are answered, so at most 250
            // are waiting at a time. The call after the loop covers a last group that is smaller.
            if (asked % ArrivalsAtOnce == 0) AwaitAnswers();
        }
        AwaitAnswers();
    }

    /// Until all have heard everything that was sent so far.
    void Settle() {
        // One round is not enough. Its answers show that the server has come past what each bot
        // sent, but messages relayed meanwhile may still be on their way to bots that were
        // answered early. The second round's answers follow those.
        for (int round = 0; round < 2; ++round) {
            for (const auto& bot : bots) Ask(*bot, Sync{});
            AwaitAnswers();
        }
    }

    long Sum(auto part) const {
        return std::accumulate(tallies.begin(), tallies.end(), 0L,
                               [&](long sum, const Tally& tally) { return sum + std::invoke(part, tally); });
    }
    long Connected() const { return std::ssize(bots) - Sum(&Tally::closed); }
    WebSocket& Bot(int index) const { return *bots[index]; }

    /// For each millisecond, how many messages took no longer.
    std::vector<long> Latencies() const {
        // Counts for each millisecond become running totals: 3, 0, 2 turns into 3, 3, 5. The last
        // total is therefore the number of all messages heard.
        std::vector<long> counts;
        for (std::uint32_t ms = 0; ms <= Tally::LongestMilliseconds; ++ms) {
            counts.push_back(Sum([ms](const Tally& tally) { return tally.byMillisecond[ms].load(); }));
        }
        std::partial_sum(counts.begin(), counts.end(), counts.begin());
        return counts;
    }

private:
    static constexpr int Threads = 3;

    void Ask(WebSocket& bot, Question question) {
        bot.Send(Pack(ClientMessage(net::Ask{0, std::move(question)})));
        ++asked;
    }

    void AwaitAnswers() const {
        // Both counts run over the crowd's whole life and are never reset, so this waits for
        // everything asked so far. Each wait has its own time limit.
        for (const auto end = Clock::now() + Patience; Sum(&Tally::answered) < asked;
             std::this_thread::sleep_for(1ms)) {
            if (Clock::now() > end) throw std::runtime_error("the server has not answered every bot");
        }
    }

    // The callbacks keep pointers to these, so the list must never change its size. Declared
    // before the threads and the bots, it is destroyed after them.
    std::vector<Tally> tallies{Threads};
    std::array<SocketThread, Threads> threads;
    std::vector<std::shared_ptr<WebSocket>> bots;
    long asked = 0;
};

/// Gives their tokens.
std::vector<std::string> AddPlayers(const std::filesystem::path& data) {
    std::vector<std::string> tokens;
    std::vector<server::Statement> statements;
    for (int i = 0; i < IdlePlayers; ++i) {
        const std::string id = server::RandomId(server::PlayerIdLength);
        tokens.push_back(server::RandomId(TokenLength));
        statements.push_back({"INSERT INTO players VALUES ($1, 0)", {id}});
        // The database gets the hash of the token, while the bot signs in with the token itself.
        statements.push_back({"INSERT INTO tokens VALUES ($1, $2, 0)", {base::Sha256(tokens.back()), id}});
    }
    // Written before the server is started on the same folder, so it finds the players there.
    test::Must(test::Must(server::OpenDatabase(data))->Write(statements));
    return tokens;
}

ClientMessage MessageOf(const Traffic& traffic, Clock::time_point due) {
    Blob payload{Pack(Stamp{MicrosecondsAt(due), traffic.delivery == Delivery::Reliable})};
    // Pads the stamp to the size of the real message. The size must leave room for the packed
    // stamp, which the reader takes from the front; it ignores the rest.
    payload.bytes.resize(traffic.bytes);
    if (traffic.isState) return SetState{traffic.delivery, {{0, std::move(payload)}}};
    return MakeCall{AllOthers, traffic.delivery, std::move(payload)};
}

/// Gives the number of reliable messages sent.
long Play(const Crowd& crowd) {
    long reliable = 0;
    const auto start = Clock::now();
    for (int turn = 0; turn < Ticks * Players; ++turn) {
        // Adding the bot's number shifts its rhythm, so the rarer messages do not all fall in the
        // same tick. Of the skills sent every 45 ticks, bot 0 sends its first in round 0 and bot 1
        // in round 44.
        const int bot = turn % Players, tick = turn / Players + bot;
        // The bots' turns are spread over the tick, about 44 microseconds apart: turn 750 is due
        // 33.3 ms after the start. It is reckoned from the start and not from the last send, so
        // delays do not add up.
        const auto due = start + TickTime * turn / Players;
        std::this_thread::sleep_until(due);
        std::string bytes;
        for (const Traffic& traffic : GameTraffic) {
            // Bots 0 to 49 are in 50 different rooms, as a bot's room is its number modulo 50, so
            // exactly one in each room sends the owner's messages.
            if (tick % traffic.everyTicks != 0 || (traffic.ownerOnly && bot >= Players / RoomSize)) continue;
            bytes += Pack(MessageOf(traffic, due));
            reliable += traffic.delivery == Delivery::Reliable;
        }
        // All of a turn's messages go out in one send. It is never empty, because motion is due in
        // each tick.
        crowd.Bot(bot).Send(std::move(bytes));
    }
    return reliable;
}

void MeasureRelay(const test::ServerProcess& server, const std::string& site, std::span<const std::string> tokens) {
    Crowd crowd(site, tokens,
                [](int bot) { return JoinRoom{fmt::format("map-{}", bot % (Players / RoomSize)), RoomSize, false}; });
    // Read once everybody has joined and again before settling, so arrivals and the final
    // questions are not charged to relaying.
    const auto processorBefore = server.ProcessorTime();
    const long reliable = Play(crowd);
    const auto processor = server.ProcessorTime() - processorBefore;
    crowd.Settle();

    const std::vector<long> latencies = crowd.Latencies();
    const long relayed = latencies.back();
    const auto percentile = [&](long percent) {
        // Finds the first millisecond by which the share was heard, and adds one to give its upper
        // edge. With totals 3, 3, 5 the median asks for 5 * 50 / 100 = 2, which is reached at
        // index 0 and reported as 1 ms.
        return std::ranges::lower_bound(latencies, relayed * percent / 100) - latencies.begin() + 1;
    };
    const std::chrono::duration<double> played = TickTime * Ticks;
    fmt::print("players {}\n", crowd.Connected());
    fmt::print("relayed_per_s {:.0f}\n", relayed / played.count());
    fmt::print("relay_p50_ms {}\n", percentile(50));
    fmt::print("relay_p99_ms {}\n", percentile(99));
    // Each reliable message should reach the 29 others in its room, so 10 sent ought to be heard
    // 290 times.
    fmt::print("reliable_lost {}\n", reliable * (RoomSize - 1) - crowd.Sum(&Tally::reliable));
    fmt::print("relay_cpu_us {:.2f}\n", processor / 1us / relayed);
    // Processor time over playing time: 1.5 seconds spent in ten is 0.15 of a core.
    fmt::print("relay_cpu_cores {:.2f}\n", processor / played);
}

double ResidentMegabytes(const test::ServerProcess& server) {
    long pages = 0, resident = 0;
    // The first two numbers in this file are the total and the resident size, both in pages. With
    // pages of 4096 bytes, 25,600 resident pages are 100 MB.
    std::ifstream(fmt::format("/proc/{}/statm", server.Id())) >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void MeasureIdle(const test::ServerProcess& server, const std::string& site, std::span<const std::string> tokens) {
    // The crowd lives to the end of the function, so its connections are still held when the
    // memory is read.
    const Crowd crowd(site, tokens, [](int) { return StartFriends{}; });
    std::this_thread::sleep_for(IdleTime);
    fmt::print("idle_connections {}\n", crowd.Connected());
    fmt::print("idle_rss_mb {:.0f}\n", ResidentMegabytes(server));
}

}  // namespace

int main() {
    // Must come before the sockets are opened, as each one takes a file descriptor.
    server::RaiseFileLimit();
    const test::TemporaryFolder data;
    const std::vector<std::string> tokens = AddPlayers(data.Path());
    // Port 0 lets the system choose a free port, so the address has to be asked for afterwards.
    test::ServerProcess server({"serve", "--data", data.Path(), "--listen", "127.0.0.1:0"});
    const std::string site = server.AwaitUrl();
    // The relay's crowd is gone when this returns, so the idle crowd can use the same tokens
    // again.
    MeasureRelay(server, site, std::span(tokens).first(Players));
    MeasureIdle(server, site, tokens);
}
