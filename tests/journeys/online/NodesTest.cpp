/*
 * Runs two server nodes on one database and checks that the game joins a room held by the other
 * node, then finds a room again after that node stops.
 */
#include "game/online/room/RoomNames.h"
#include "journeys/online/RoomJourney.h"
#include "server/live/LiveTest.h"

namespace test {
namespace {

/// The game's own server is one node on the database.
class NodesJourney : public RoomJourney {
protected:
    // Members are built before the constructor's body runs, so the database's URL is ready here,
    // ahead of Enter.
    NodesJourney() { options.ownServer.databaseUrl = postgres.Url(); }

    ThrowawayPostgres postgres;
};

TEST_F(NodesJourney, TheGameFollowsItsRoomToAnotherNodeAndComesBackWhenThatEnds) {
    LocalServer other({.databaseUrl = postgres.Url()});
    net::Accounts guest(other.Url(), other.DataFolder() / "token");
    Must(Await(guest.SignInAnonymously()));
    LivePlayer first(std::move(guest));
    const net::RoomHandle room = first.Join(game::RoomNames::RoomIds("capital").front(), game::NetPresence::RoomSize);

    Enter(Capital);
    Until("2 players here");
    Must(first.Sync());
    EXPECT_EQ(room->PlayerCount(), 2);
    Wait(5);

    other.Stop();
    const auto store = Server().OpenStore();
    // The stopped node's room has to vanish from the table before the game is expected back in
    // one.
    Eventually([&] { return Must(store->Read({"SELECT 1 FROM rooms"})).empty(); });
    Until("Lost the online room");
    Until("1 player here");
    EXPECT_TRUE(game::NetPresence::Authority());
}

}  // namespace
}  // namespace test
