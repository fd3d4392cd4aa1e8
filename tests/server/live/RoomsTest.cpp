/*
 * Tests rooms over real connections: joining and leaving, calls, ownership, takeover, a lost
 * server, bad input and clients that stop reading. LivePlayer is a healthy device, whose Sync
 * marks a point by which earlier messages have been handled and heard, so that a call missing
 * after it was truly not delivered. Straggler is a frozen device, which speaks in raw messages and
 * holds up its own socket's thread. What the server does in its own time, such as dropping a
 * client, is awaited with Eventually.
 */
#include <future>
#include <latch>

#include "net/live/SocketThread.h"
#include "server/live/LiveTest.h"
#include "support/server/HttpPlayer.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace net;
using testing::ElementsAre, testing::IsEmpty, testing::Pair;

class RoomsTest : public ServiceTest {};

/// A client that joins "field" and can stop reading, as a frozen device does.
class Straggler {
public:
    // Returns once the server's first message has come, by when the reading thread is held in
    // Receive.
    explicit Straggler(const Accounts& account)
        : socket(thread.Open(account.Site(), account.Token(),
                             {std::bind_front(&Straggler::Receive, this), [](const base::Error&) {}})) {
        socket->Send(Pack(ClientMessage(Ask{1, JoinRoom{"field", 30, false}})));
        frozen.wait();
    }
    // Without this the reading thread could wait in Receive for ever while the members are torn
    // down.
    ~Straggler() { Thaw(); }

    void Thaw() {
        // A latch must not be counted below zero, and both a test and the destructor may call
        // this. The flag needs no lock, as the reading thread never touches it.
        if (!std::exchange(wasThawed, true)) thawed.count_down();
    }

    // Written by the socket's thread and read by the test's.
    std::atomic<int> calls = 0;
    std::atomic<bool> heardLast = false;

private:
    void Receive(std::string_view bytes) {
        if (!frozen.try_wait()) frozen.count_down();
        // Holds the thread, so nothing more is read until Thaw. From then on it passes at once,
        // and what had piled up is counted.
        thawed.wait();
        const auto messages = UnpackAll<ServerMessage>(bytes);
        for (const ServerMessage& message : messages.value()) {
            const auto* call = std::get_if<CallMade>(&message);
            if (call && call->call.bytes == "last") heardLast = true;
            calls += call != nullptr;
        }
    }

    // Declared before the thread and the socket, so that the latches are ready when Receive first
    // runs and outlive its last run.
    std::latch frozen{1}, thawed{1};
    bool wasThawed = false;
    SocketThread thread;
    std::shared_ptr<WebSocket> socket;
};

TEST_F(RoomsTest, StampsCallsAndKeepsThemInTheirRoom) {
    LivePlayer ann(Guest("ann")), bo(Guest("bo")), cy(Guest("cy")), far(Guest("far"));
    const RoomHandle a = ann.Join("field"), b = bo.Join("field"), c = cy.Join("field"), f = far.Join("town");
    ann.Call("all");
    ann.Call("one", b->me);
    // Addressed to a client of another room, so nobody may hear it.
    ann.Call("astray", f->me);
    // Ann comes first, so that the server has handled her calls before the others ask whether they
    // have heard everything.
    for (LivePlayer* player : {&ann, &bo, &cy, &far}) Must(player->Sync());

    EXPECT_THAT(bo.calls, ElementsAre(Pair(a->me, "all"), Pair(a->me, "one")));
    EXPECT_THAT(cy.calls, ElementsAre(Pair(a->me, "all")));
    // A call to all others does not come back to its sender.
    EXPECT_THAT(ann.calls, IsEmpty());
    EXPECT_THAT(far.calls, IsEmpty());
    EXPECT_EQ(a->PlayerCount(), 3);
    EXPECT_EQ(a->playerIds.at(c->me), cy.Id());
}

TEST_F(RoomsTest, TheLongestPresentOwnsTheRoomAndALateLeaveIsHarmless) {
    LivePlayer ann(Guest("ann")), bo(Guest("bo")), cy(Guest("cy"));
    const RoomHandle first = ann.Join("field"), b = bo.Join("field"), c = cy.Join("field");
    EXPECT_EQ(c->owner, first->me);

    Must(Await(ann.rooms.Leave(first)));
    const RoomHandle second = ann.Join("field");
    // The handle is of a stay that has ended, so this must succeed and leave the second stay
    // alone.
    Must(Await(ann.rooms.Leave(first)));
    // Sends the same late leave straight over the link, past the handling in rooms, to try the
    // server itself.
    Must(Await(ann.link.Ask<void>(LeaveRoom{first->me})));
    Must(cy.Sync());
    EXPECT_NE(second->me, first->me);
    // Ann's return does not give her the room back: bo has now been there longest.
    EXPECT_EQ(second->owner, b->me);
    EXPECT_EQ(c->owner, b->me);
    EXPECT_EQ(c->PlayerCount(), 3);
}

TEST_F(RoomsTest, RefusesInTheWordsThatTheGameLooksFor) {
    // Ann and annAgain are one player on two connections.
    LivePlayer ann(Guest("ann")), bo(Guest("bo")), annAgain(Guest("ann")), nobody(Device("nobody"));
    ann.Join("cell", 1);
    EXPECT_THAT(Await(bo.rooms.CreateOrJoin("cell", 1, false)), FailsWith("is full"));
    EXPECT_THAT(Await(bo.rooms.CreateOrJoin("no spaces", 4, true)), FailsWith(ErrorCodes::InvalidParameters));
    EXPECT_THAT(Await(bo.rooms.Reconnect("cell")), FailsWith(ErrorCodes::NotFound));
    EXPECT_THAT(Await(nobody.rooms.CreateOrJoin("cell", 1, false)), FailsWith("Nobody is signed in"));
    EXPECT_THAT(Must(Await(bo.rooms.JoinedIds())), IsEmpty());
    // Bo is alone here while ann is still in her cell: the same id with another limit is another
    // room.
    EXPECT_EQ(bo.Join("cell", 30)->PlayerCount(), 1);

    EXPECT_THAT(Await(annAgain.rooms.CreateOrJoin("town", 30, false)), FailsWith("You are already"));
    EXPECT_THAT(Must(Await(annAgain.rooms.JoinedIds())), ElementsAre("cell"));
    // The second connection takes over the stay and ends it, which frees the player to join
    // elsewhere.
    Must(Await(annAgain.rooms.Leave(Must(Await(annAgain.rooms.Reconnect("cell"))))));
    annAgain.Join("town");
    Must(ann.Sync());
    // The first connection has lost its room through what the second one did.
    EXPECT_EQ(ann.rooms.Current(), nullptr);
}

TEST_F(RoomsTest, AGameThatSignsInAfterAnotherEndsTheOthersStay) {
    LivePlayer ann(Guest("ann"));
    std::vector<std::string> reasons;
    ann.rooms.Ended.Listen([&](const std::string& reason) { reasons.push_back(reason); });
    HttpPlayer game(Server().Url());
    // The HTTP game and the live connection act for the same player.
    game.token = ann.Account().Token();
    game.Call("load");
    ann.Join("field");
    game.Call("load");
    Must(ann.Sync());
    ASSERT_NE(ann.rooms.Current(), nullptr) << "the same run of the game, signing in again";

    // Another session id makes this another run of the game, whose load ends the stay. The load
    // before it, with the session unchanged, did not.
    game.session = std::string(32, 'b');
    game.Call("load");
    Eventually([&] { return !ann.rooms.Current(); });
    EXPECT_THAT(reasons, ElementsAre(Rooms::TakenElsewhere));
    EXPECT_EQ(ann.Join("field")->PlayerCount(), 1) << "who may come back once the server says so";
}

TEST_F(RoomsTest, ALostServerEndsTheStayAndEveryQuestion) {
    LivePlayer ann(Guest("ann")), bo(Guest("bo"));
    std::string reason;
    ann.rooms.Ended.Listen([&](const std::string& given) { reason = given; });
    ann.Join("field");
    const RoomHandle room = bo.Join("field");
    Server().Stop();
    // The question cannot be answered any more, so it must fail and not stay pending.
    EXPECT_THAT(Await(bo.rooms.Leave(room)), FailsWith(NetworkFailure));
    // Ann asked nothing, and must still learn that her stay is over.
    Eventually([&] { return !reason.empty(); });
    EXPECT_THAT(Await(ann.rooms.CreateOrJoin("field", 30, false)), FailsWith("Cannot reach"));
    Server().Restart();
    EXPECT_EQ(ann.Join("field")->PlayerCount(), 1);
}

TEST_F(RoomsTest, BadInputClosesOnlyItsOwnConnection) {
    LivePlayer ann(Guest("ann"));
    ann.Join("field");
    const Accounts rogue = Guest("rogue");
    const auto call = [](std::size_t bytes) {
        return Pack(ClientMessage(MakeCall{.call = {std::string(bytes, 'x')}}));
    };
    // Among the cases are bytes that do not unpack, a message cut short, a call one byte over the
    // limit, one whose text alone fills the largest message, the slot just past the last, and a
    // flood of calls that are small one by one.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {std::string(TokenLength, '0'), "", 0},
        {rogue.Token(), "\xff", 1},
        {rogue.Token(), call(10).substr(0, 12), 1},
        {rogue.Token(), call(RoomLimits::CallBytes + 1), 1},
        {rogue.Token(), call(MostClientBytes), 1},
        {rogue.Token(), Pack(ClientMessage(SetState{.slots = {{RoomLimits::Slots, {}}}})), 1},
        {rogue.Token(), call(1), 10'000},
    };
    SocketThread thread;
    for (const auto& [token, bytes, times] : cases) {
        // Shared with the callback, which may still hold it after this turn of the loop.
        const auto closed = std::make_shared<std::promise<void>>();
        auto closing = closed->get_future();
        const auto socket = thread.Open(Server().Url(), token, {[](auto) {}, [closed](auto) { closed->set_value(); }});
        for (int i = 0; i < times; ++i) socket->Send(bytes);
        // The size tells which case failed.
        EXPECT_EQ(closing.wait_for(1min), std::future_status::ready) << bytes.size();
    }
    // Ann was connected throughout, and must have kept both her link and her room.
    EXPECT_THAT(ann.Sync(), Succeeds());
    EXPECT_NE(ann.rooms.Current(), nullptr);
}

TEST_F(RoomsTest, AClientThatStopsReadingIsShedAndThenDropped) {
    // Long enough that a straggler is judged by what it leaves unread and not by its silence.
    settings.web.silenceTime = 10min;
    LivePlayer ann(Guest("ann")), bo(Guest("bo"));
    const RoomHandle room = ann.Join("field");
    bo.Join("field");
    constexpr int Calls = 2000;
    const auto pour = [&](Delivery delivery) {
        for (int i = 0; i < Calls; ++i) {
            ann.Call(std::string(RoomLimits::CallBytes, 'x'), AllOthers, delivery);
            // At every tenth call, the first included, the clock skips a second and both healthy
            // players catch up, 200 times in a pour.
            if (i % 10 != 0) continue;
            Skip(1s);
            Must(ann.Sync());
            Must(bo.Sync());
        }
        // Sent reliably whatever the pour was, so it marks the end even for a client that missed
        // much of the rest.
        ann.Call("last");
        Must(ann.Sync());
        Must(bo.Sync());
        // Bo keeps reading, so he misses none, even of the unreliable calls: 2000 and the last.
        // His list is emptied for the next pour.
        EXPECT_EQ(std::exchange(bo.calls, {}).size(), Calls + 1);
    };

    {
        Straggler shed(Guest("shed"));
        pour(Delivery::Unreliable);
        shed.Thaw();
        Eventually([&] { return shed.heardLast.load(); });
        // What the server shed while the client was frozen is gone for good: it hears fewer than
        // 1000 of the 2001 calls.
        EXPECT_LT(shed.calls, Calls / 2);
    }
    // The first straggler left with its scope. The count must be back at two, or it would blur the
    // check below.
    Eventually([&] { return room->PlayerCount() == 2; });

    const Straggler dropped(Guest("dropped"));
    pour(Delivery::Reliable);
    // Reliable calls may not be skipped, so a client that does not take them is dropped instead,
    // leaving ann and bo.
    EXPECT_EQ(room->PlayerCount(), 2);
}

TEST_F(RoomsTest, ASilentClientIsEvictedWhileAnIdleOneStays) {
    settings.web.silenceTime = 4s;
    LivePlayer ann(Guest("ann"));
    const RoomHandle room = ann.Join("field");
    const Straggler silent(Guest("silent"));
    // Lets ann hear of the arrival before she counts.
    Must(ann.Sync());
    ASSERT_EQ(room->PlayerCount(), 2);
    // Also stops if ann loses her own room, so that evicting the wrong client fails at the check
    // below and not after two minutes.
    Eventually([&] { return room->PlayerCount() == 1 || !ann.rooms.Current(); });
    EXPECT_EQ(ann.rooms.Current(), room.get());
}

}  // namespace
}  // namespace test
