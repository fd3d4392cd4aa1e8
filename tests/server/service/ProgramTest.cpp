/*
 * Runs the server program as a child process and talks to it over HTTP, while further processes
 * run commands such as `grant` and `reports` on the same store. The fixture's constructor starts
 * `serve`, and Run starts one more process and waits for its end. The tests use this to check what
 * passes between processes and what outlasts a stop, a refused write or a kill.
 */
#include <csignal>
#include <random>
#include <thread>

#include <sys/resource.h>

#include "server/service/Puller.h"
#include "server/service/ServiceTest.h"
#include "support/server/ServerProcess.h"

namespace test {
namespace {

using base::Json;
using testing::HasSubstr;

/// The real program, in a process of its own.
class ProgramTest : public StoreTest {
protected:
    ProgramTest() { Serve(); }

    // Port 0 lets the system choose a free port, so the address is known only once the program
    // runs, and `url` may differ after each start. Players made earlier keep the old address until
    // their `site` is set.
    void Serve() {
        server.emplace(OnTheStore({"serve", "--listen", "127.0.0.1:0"}));
        url = server->AwaitUrl();
    }

    ServerProcess::Ending Run(std::vector<std::string> arguments) {
        return ServerProcess(OnTheStore(std::move(arguments))).Finish();
    }

    // `postgres` is set only in the Postgres runs. Adding the option here makes the server and
    // each command meet on the same store.
    std::vector<std::string> OnTheStore(std::vector<std::string> arguments) const {
        arguments.push_back(postgres ? "--database=" + postgres->Url() : "--data=" + settings.dataFolder.string());
        return arguments;
    }

    std::optional<ServerProcess> server;
    std::string url;
};

// A suite name of its own, instantiated for SQLite alone. Under ProgramTest these tests would run
// on Postgres too.
class SqliteProgramTest : public ProgramTest {};

ON_BOTH_STORES(ProgramTest);
INSTANTIATE_TEST_SUITE_P(, SqliteProgramTest, testing::Values(Store::Sqlite));

TEST_P(ProgramTest, GrantedGemsComeOnceAtTheNextLoad) {
    const HttpPlayer mali(url);
    mali.CreateCharacter("Mali");
    const int gems = mali.Call("load")["state"]["purse"]["gems"];
    EXPECT_EQ(Run({"grant", "--player", mali.id, "--gems", "300"}).status, 0);
    EXPECT_EQ(Run({"grant", "--player", mali.id, "--gems", "20"}).status, 0);
    EXPECT_NE(Run({"grant", "--player", mali.id, "--gems", "-5"}).status, 0);
    EXPECT_THAT(Run({"grant", "--player", "nobody", "--gems", "1"}).output, HasSubstr("No player"));

    // A batch of events still shows the old purse, as only a load takes grants in. The first load
    // adds 300 + 20 = 320, and the second must not add them again.
    EXPECT_EQ(mali.Call("events", {{"events", Json::array()}}, 2)["state"]["purse"]["gems"], gems);
    EXPECT_EQ(mali.Call("load")["state"]["purse"]["gems"], gems + 320);
    EXPECT_EQ(mali.Call("load")["state"]["purse"]["gems"], gems + 320);
}

TEST_P(ProgramTest, ReportsAreBoundedAndOutliveACleanStop) {
    const HttpPlayer mali(url);
    Json report{{"target", "abc"}, {"name", "Bully"}, {"reason", "rude"}, {"map", "forest"}, {"room", "1"}};
    report["lines"] = std::vector<std::string>(11, "too many");
    EXPECT_EQ(mali.Call("report", report)["ok"], false);
    report["lines"] = Json::array({"คำหยาบ"});
    EXPECT_EQ(mali.Call("report", report)["ok"], true);

    // The server is gone before `reports` runs, so the report can only come from the store.
    const auto stop = server->Finish(SIGTERM);
    EXPECT_EQ(stop.status, 0);
    EXPECT_FALSE(stop.output.contains(mali.token));
    Json listed = Must(base::ParseJson(Run({"reports"}).output));
    EXPECT_EQ(listed["reporter"], mali.id);
    EXPECT_EQ(listed["lines"], report["lines"]);
}

TEST_P(SqliteProgramTest, ABadStartEndsWithOneClearLine) {
    const std::pair<std::string, const char*> cases[]{
        {"listen: " + url.substr(url.rfind('/') + 1), "Address already in use"},
        {"listen: 0.0.0.0:0", "needs a \"certificate\""},
        {"listen: 127.0.0.1:70000", "not an address and port"},
        {"lisen: 127.0.0.1:0", "no setting \"lisen\""},
        {"limits: {connections: many}", "\"limits.connections\" must be a whole number"},
        {"behindProxy: [", "line "},
        {"google: {keysUrl: 'http://keys.example/'}", "must begin with https://"},
        {"nodeUrl: http://node.example", "must begin with https://"},
        {"{certificate: none.pem, privateKey: none.pem}", "none.pem is not a readable"},
    };
    // `settings` is the YAML text here and hides the fixture's member, which OnTheStore still uses
    // for the data folder.
    for (const auto& [settings, complaint] : cases) {
        Must(base::WriteFileAtomically(folder / "settings.yaml", settings));
        const auto ending = Run({"serve", "--config", folder / "settings.yaml"});
        EXPECT_EQ(ending.status, 1);
        EXPECT_THAT(ending.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
    }
}

TEST_P(SqliteProgramTest, AFullDiskRefusesTheCallAndKeepsTheOldRecord) {
    const auto limitFiles = [&](rlim_t bytes) {
        // Only the soft limit is lowered. The hard one stays unlimited, so the limit can be lifted
        // again further down.
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server->Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    const HttpPlayer mali(url);
    mali.CreateCharacter("Mali");
    const Json rename{{"events", Json::array({{{"t", "name"}, {"name", "Renamed"}}})}};

    // A frame of the write-ahead log holds a whole page, so 100 bytes leave no room for another
    // and the next append fails.
    limitFiles(file_size(folder / "data/tirvast.db-wal") + 100);
    EXPECT_THAT(mali.TryCall("events", rename, 2), FailsWith("503"));
    EXPECT_EQ(mali.Call("profile", {{"playerId", mali.id}})["profile"]["name"], "Mali");

    limitFiles(RLIM_INFINITY);
    // The same batch number as the refused call. It must count as new, since a replay would mean
    // that the refused batch had been recorded.
    Json answer = mali.Call("events", rename, 2);
    EXPECT_NE(answer["replay"], true);
    EXPECT_EQ(answer["state"]["playerName"], "Renamed");
}

TEST_P(ProgramTest, EveryAnsweredBatchSurvivesAKillExactlyOnce) {
    constexpr int Kills = 25;
    std::vector<Puller> pullers;
    for (int i = 0; i < 8; ++i) {
        // The reference holds only until the next emplace_back, which may move the players, so it
        // is not kept beyond this round.
        const HttpPlayer& player = pullers.emplace_back(HttpPlayer(url)).player;
        player.CreateCharacter("Puller");
        // Gems enough that no pull fails for want of them. The load below brings them into the
        // purse.
        ASSERT_EQ(Run({"grant", "--player", player.id, "--gems", "1000000"}).status, 0);
        player.Call("load");
    }

    std::mt19937 random(std::random_device{}());
    // Goes on past 25 kills until the first puller has had an answer, as kills that all came too
    // early would prove nothing.
    for (int kill = 0; kill < Kills || pullers[0].answered == 0; ++kill) {
        std::vector<std::jthread> load;
        for (Puller& puller : pullers) load.emplace_back(&Puller::PullAway, &puller);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
        // The kill must come before the join in `load.clear()`: the pullers stop only when a call
        // goes unanswered, so the other order would wait forever.
        server->Finish(SIGKILL);
        load.clear();

        Serve();
        for (Puller& puller : pullers) {
            puller.player.site = url;
            // Batch 1 made the character and each later batch is one pull. With 12 answered,
            // `lastBatch` is 13, or 14 if the kill fell between the commit and the answer. The
            // puller then sends 14 again and catches up through the replay.
            const int applied = puller.player.Call("load")["lastBatch"].get<int>() - 1;
            ASSERT_THAT(applied, testing::AnyOf(puller.answered, puller.answered + 1));
        }
        // Also ends the test on failures that the pullers met in their own threads.
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace
}  // namespace test
