#include <csignal>
#include <future>

#include "server/live/LiveTest.h"
#include "server/service/Puller.h"
#include "support/server/ServerProcess.h"

namespace test {
namespace {

using namespace net;
using base::Json;
using testing::ElementsAre, testing::Pair;

/// The real program on a shared database.
struct Node : ServerProcess {
    explicit Node(const ThrowawayPostgres& postgres)
        : ServerProcess({"serve", "--database", postgres.Url(), "--listen", "127.0.0.1:0"}) {}

    const std::string& Url() {
        if (url.empty()) url = AwaitUrl();
        return url;
    }
    bool Healthy() { return GetAndWait({.url = Url() + "/healthz"}).has_value(); }

private:
    std::string url;
};

/// Two nodes that start at the same moment on an empty database.
class NodesTest : public testing::Test {
protected:
    /// The same name is the same player.
    LivePlayer Device(const std::string& name, Node& node) {
        Accounts accounts(node.Url(), folder / name);
        Must(Await(accounts.SignInAnonymously()));
        return LivePlayer(std::move(accounts));
    }

    HttpPlayer RichPlayer(Node& node) {
        HttpPlayer player(node.Url());
        player.CreateCharacter("Puller");
        ServerProcess({"grant", "--database", postgres.Url(), "--player", player.id, "--gems", "1000000"}).Finish();
        player.Call("load");
        return player;
    }

    static void Befriend(LivePlayer& one, LivePlayer& other) {
        for (LivePlayer* player : {&one, &other}) Must(Await(player->friends.Start()));
        Must(Await(one.friends.AddFriend(other.Id())));
        Eventually([&] { return other.friends.RelationTo(one.Id()) == Relation::Incoming; });
        Must(Await(other.friends.AddFriend(one.Id())));
        Eventually([&] { return one.friends.RelationTo(other.Id()) == Relation::Friend; });
    }

    /// Where a player's only friend is shown to be, which is nowhere when they are offline.
    static std::string FriendsMap(const LivePlayer& player) {
        const Presence& presence = player.friends.All().at(0).presence;
        return presence.availability == Availability::Offline ? "" : presence.activity.Map.Text();
    }

    std::int64_t RoomCount() {
        return Must(Must(server::ConnectDatabase(postgres.Url()))->Read({"SELECT COUNT(*) FROM rooms"}))[0].Integer(0);
    }

    TemporaryFolder folder;
    ThrowawayPostgres postgres;
    Node east{postgres}, west{postgres};
};

TEST_F(NodesTest, ABatchSentToBothAtOnceIsAppliedOnce) {
    HttpPlayer inEast = RichPlayer(east), inWest = inEast;
    inWest.site = west.Url();
    for (int pulls = 1; pulls <= 30; ++pulls) {
        const auto pull = [&](const HttpPlayer* player) {
            return player->Call("gacha", {{"banner", "dreamy"}, {"count", 1}}, pulls + 1);
        };
        auto racing = std::async(std::launch::async, pull, &inEast);
        Json second = pull(&inWest), first = racing.get();
        ASSERT_NE(first["replay"] == true, second["replay"] == true);
        ASSERT_EQ(first["gacha"], second["gacha"]);
        ASSERT_EQ(first["state"]["gachaPity"][0]["pulls"], pulls);
    }
    inWest.session = std::string(32, 'b');
    inWest.Call("load");
    EXPECT_EQ(inEast.Call("events", {{"events", Json::array()}}, 40)["elsewhere"], true);
}

TEST_F(NodesTest, PlayersWhoAskAtOnceMeetInOneRoomWhichEndsWithThem) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west);
    for (int round = 0; round < 10; ++round) {
        for (LivePlayer* player : {&ann, &bo}) Must(player->Sync());
        const auto annJoins = ann.rooms.CreateOrJoin("field", 30, false),
                   boJoins = bo.rooms.CreateOrJoin("field", 30, false);
        const RoomHandle a = Must(Await(annJoins)), b = Must(Await(boJoins));
        ann.Call("hello");
        for (LivePlayer* player : {&ann, &bo}) Must(player->Sync());
        ASSERT_THAT(std::exchange(bo.calls, {}), ElementsAre(Pair(a->me, "hello")));
        Must(Await(ann.rooms.Leave(a)));
        Must(Await(bo.rooms.Leave(b)));
        Eventually([&] { return RoomCount() == 0; });

        // Each signs in again, which takes them back to their own node.
        for (LivePlayer* player : {&ann, &bo}) {
            player->Account().SignOut();
            player->Tick(0.f);
            Must(Await(player->Account().SignInAnonymously()));
        }
    }
}

TEST_F(NodesTest, AMoveCutsNoOtherQuestionShort) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west);
    ann.Join("field");
    const auto joins = bo.rooms.CreateOrJoin("field", 30, false);
    const auto starts = bo.friends.Start();
    const auto asks = bo.friends.AddFriend(ann.Id());
    EXPECT_EQ(Must(Await(joins))->PlayerCount(), 2);
    EXPECT_THAT(Await(starts), Succeeds());
    EXPECT_EQ(Await(asks), Relation::Outgoing);
}

TEST_F(NodesTest, NobodyIsSentToAFullRoomAndAPlayerHasOneSeat) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west), annAgain = Device("ann", west);
    int moves = 0;
    bo.link.Lost.Listen([&](const std::string&) { ++moves; });
    ann.Join("cell", 1);
    const auto database = Must(server::ConnectDatabase(postgres.Url()));
    Eventually([&] { return !Must(database->Read({"SELECT 1 FROM rooms WHERE is_full = 1"})).empty(); });
    EXPECT_THAT(Await(bo.rooms.CreateOrJoin("cell", 1, false)), FailsWith("is full"));

    annAgain.Join("town");
    Eventually([&] { return !ann.rooms.Current() && RoomCount() == 1; });
    bo.Join("cell", 1);
    EXPECT_EQ(moves, 0);
}

TEST_F(NodesTest, PresenceCrossesToFriendsOnOtherNodes) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west);
    Befriend(ann, bo);
    for (const char* map : {"forest", "volcano"}) {
        Must(Await(ann.friends.Publish(Availability::Online, {"แอน", map})));
        Eventually([&] { return FriendsMap(bo) == map; });
    }

    Node late(postgres);
    LivePlayer boAgain = Device("bo", late);
    Must(Await(boAgain.friends.Start()));
    Eventually([&] { return FriendsMap(boAgain) == "volcano"; });
    EXPECT_EQ(boAgain.friends.All().at(0).presence.activity.Name.Text(), "แอน");

    ann.link.Close();
    Eventually([&] { return FriendsMap(bo).empty() && FriendsMap(boAgain).empty(); });
}

TEST_F(NodesTest, AKilledNodesPlayersRejoinOnTheOtherAndLoseNothing) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west), cy = Device("cy", west);
    Befriend(ann, cy);
    Must(Await(ann.friends.Publish(Availability::Online, {"Ann", "forest"})));
    Eventually([&] { return FriendsMap(cy) == "forest"; });
    ann.Join("field");
    bo.Join("field");

    std::vector<Puller> pullers;
    for (int i = 0; i < 4; ++i) pullers.emplace_back(RichPlayer(east));
    std::vector<std::jthread> load;
    for (Puller& puller : pullers) load.emplace_back(&Puller::PullAway, &puller);
    Eventually([watched = pullers[0].player] { return watched.Call("load")["lastBatch"] > 10; });
    east.Finish(SIGKILL);
    load.clear();

    for (Puller& puller : pullers) {
        puller.player.site = west.Url();
        EXPECT_TRUE(puller.Pull());
    }
    Eventually([&] { return !bo.rooms.Current() && FriendsMap(cy).empty(); });
    bo.Join("field");
    LivePlayer annAgain = Device("ann", west);
    EXPECT_EQ(annAgain.Id(), ann.Id());
    EXPECT_EQ(annAgain.Join("field")->PlayerCount(), 2);
}

TEST_F(NodesTest, AFrozenNodeLosesItsRoomsAndDoesNotSplitThemWhenItWakes) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west);
    ann.Join("field");
    kill(east.Id(), SIGSTOP);
    Eventually([&] { return RoomCount() == 0; });
    bo.Join("field");

    kill(east.Id(), SIGCONT);
    Eventually([&] { return !ann.rooms.Current(); });
    Eventually([&] { return Await(ann.rooms.CreateOrJoin("field", 30, false)).has_value(); });
    EXPECT_EQ(ann.rooms.Current()->PlayerCount(), 2);
}

TEST_F(NodesTest, BothOutliveACrashOfTheDatabase) {
    LivePlayer ann = Device("ann", east), bo = Device("bo", west);
    ann.Join("field");
    Puller puller{RichPlayer(east)};
    ASSERT_TRUE(puller.Pull());

    postgres.Crash();
    EXPECT_FALSE(puller.Pull());
    EXPECT_FALSE(east.Healthy());
    Eventually([&] { return !ann.rooms.Current(); });

    postgres.Start();
    Eventually([&] { return east.Healthy() && west.Healthy(); });
    EXPECT_TRUE(puller.Pull());
    bo.Join("field");
    EXPECT_EQ(ann.Join("field")->PlayerCount(), 2);
    EXPECT_EQ(east.Finish(SIGTERM).status, 0);
}

TEST(Nodes, ABadStartEndsWithOneLineThatHoldsNoPassword) {
    const TemporaryFolder folder;
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"postgresql://me:secret@[broken", "", "must look like"},
        {"postgresql://me:secret@127.0.0.1:1/game", "", "Connection refused"},
        {"postgresql://me:secret@127.0.0.1:1/game", "behindProxy: true", "needs a \"nodeUrl\""},
    };
    for (const auto& [url, settings, complaint] : cases) {
        Must(base::WriteFileAtomically(folder / "settings.yaml", settings));
        const auto ending = ServerProcess({"serve", "--database", url, "--config", folder / "settings.yaml"}).Finish();
        EXPECT_EQ(ending.status, 1);
        EXPECT_THAT(ending.output, testing::HasSubstr(complaint));
        EXPECT_FALSE(ending.output.contains("secret"));
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
    }
}

}  // namespace
}  // namespace test
