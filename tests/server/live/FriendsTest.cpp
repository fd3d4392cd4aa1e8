/*
 * Follows two players, ann and bo, through requests, friendship, blocks and presence, on both
 * kinds of store. Each player keeps a local copy of their ties, which the server's messages
 * update, so the helpers sync before they read it. toAnn and toBo note what each was told through
 * Added, which shows that a player hears of the other's deeds and not of their own.
 */
#include "server/friends/Ties.h"
#include "server/live/LiveTest.h"

namespace test {
namespace {

using namespace net;
using testing::ElementsAre, testing::IsEmpty;

class FriendsTest : public StoreTest {
protected:
    FriendsTest() {
        for (LivePlayer* player : {&ann, &bo}) Must(Await(player->friends.Start()));
        ann.friends.Added.Listen([this](const Relationship& added) { toAnn.push_back(added.relation); });
        bo.friends.Added.Listen([this](const Relationship& added) { toBo.push_back(added.relation); });
    }

    std::pair<Relation, Relation> Relations() {
        // What one player did reaches the other as a message, so both must catch up before the two
        // views are compared.
        Must(ann.Sync());
        Must(bo.Sync());
        return {ann.friends.RelationTo(bo.Id()), bo.friends.RelationTo(ann.Id())};
    }
    void Befriend() {
        EXPECT_EQ(Await(ann.friends.AddFriend(bo.Id())), Relation::Outgoing);
        EXPECT_EQ(Await(bo.friends.AddFriend(ann.Id())), Relation::Friend);
    }
    const Presence& AnnAsBoSees() {
        Must(bo.Sync());
        // The list holds requests too, so ann is its first entry even before she is a friend. With
        // no tie at all, at(0) would throw.
        return bo.friends.All().at(0).presence;
    }

    static constexpr std::pair Strangers{Relation::None, Relation::None};
    LivePlayer ann{Guest("ann")}, bo{Guest("bo")};
    std::vector<Relation> toAnn, toBo;
};

ON_BOTH_STORES(FriendsTest);

TEST_P(FriendsTest, RequestsAreAnsweredAndOnlyTheOtherSideIsTold) {
    Must(Await(ann.friends.AddFriend(bo.Id())));
    EXPECT_THAT(Await(ann.friends.AddFriend(bo.Id())), FailsWith(FriendErrors::AlreadyRelated));
    EXPECT_EQ(Relations(), std::pair(Relation::Outgoing, Relation::Incoming));
    Must(Await(bo.friends.DeleteIncoming(ann.Id())));
    EXPECT_EQ(Relations(), Strangers);

    Befriend();
    // Withdrawing a request that was accepted meanwhile succeeds, but must not end the friendship.
    Must(Await(ann.friends.DeleteOutgoing(bo.Id())));
    EXPECT_EQ(Relations(), std::pair(Relation::Friend, Relation::Friend));
    Must(Await(bo.friends.DeleteFriend(ann.Id())));
    EXPECT_EQ(Relations(), Strangers);
    // Ann hears only that bo accepted. Bo hears of her two requests, but not of his own
    // acceptance, nor of the ties that ended.
    EXPECT_THAT(toAnn, ElementsAre(Relation::Friend));
    EXPECT_THAT(toBo, ElementsAre(Relation::Incoming, Relation::Incoming));
    for (const std::string& id : {ann.Id(), std::string("unknown")}) {
        EXPECT_THAT(Await(ann.friends.AddFriend(id)), FailsWith(ErrorCodes::NotFound));
    }
}

TEST_P(FriendsTest, ABlockEndsTheFriendshipAndOnlyItsMakerCanLiftIt) {
    Befriend();
    Must(Await(ann.friends.AddBlock(bo.Id())));
    // Bo's call succeeds, yet lifts only a block of his own, and he has none. Ann's stays, and he
    // sees no tie at all.
    Must(Await(bo.friends.DeleteBlock(ann.Id())));
    EXPECT_EQ(Relations(), std::pair(Relation::Blocked, Relation::None));
    EXPECT_THAT(Await(bo.friends.AddFriend(ann.Id())), FailsWith(FriendErrors::Blocked));
    // While the block stands even its maker cannot ask: she must lift it first.
    EXPECT_THAT(Await(ann.friends.AddFriend(bo.Id())), FailsWith(FriendErrors::Blocked));
    Must(Await(ann.friends.DeleteBlock(bo.Id())));
    EXPECT_EQ(Relations(), Strangers);
}

TEST_P(FriendsTest, AListHasALimit) {
    std::vector<server::Statement> statements;
    // Fills ann's list straight in the store. Only her side of each tie is written, and that alone
    // counts towards her limit.
    for (int i = 0; i < server::Ties::MostFriends; ++i) {
        statements.push_back({"INSERT INTO players VALUES ($1, 0)", {std::to_string(i)}});
        statements.push_back({"INSERT INTO ties VALUES ($1, $2, 'like')", {ann.Id(), std::to_string(i)}});
    }
    Must(Server().OpenStore()->Write(statements));
    // The same full list gives two errors, depending on who asks.
    EXPECT_THAT(Await(ann.friends.AddFriend(bo.Id())), FailsWith(FriendErrors::OwnLimit));
    EXPECT_THAT(Await(bo.friends.AddFriend(ann.Id())), FailsWith(FriendErrors::TheirLimit));
}

TEST_P(FriendsTest, PresenceReachesOnlyFriendsAndOutlivesARestart) {
    Must(Await(ann.friends.Publish(Availability::Online, {"แอน", "forest"})));
    Must(Await(ann.friends.AddFriend(bo.Id())));
    // Ann is online, but a request alone does not let bo see it.
    EXPECT_EQ(AnnAsBoSees().availability, Availability::Offline);
    Must(Await(bo.friends.AddFriend(ann.Id())));
    EXPECT_EQ(AnnAsBoSees().activity.Name.Text(), "แอน");
    Must(Await(ann.friends.Publish(Availability::Online, {"แอน", "volcano"})));
    EXPECT_EQ(AnnAsBoSees().activity.Map.Text(), "volcano");

    Server().Restart();
    // The clock moves on, so that lastSeen can equal it only if ann was seen again after the
    // restart. The ticks let both players reconnect.
    Skip(std::chrono::minutes(1));
    Eventually([&] {
        for (LivePlayer* player : {&ann, &bo}) player->Tick(1.f);
        return bo.friends.All().at(0).presence.lastSeen == Clock()();
    });
    EXPECT_EQ(AnnAsBoSees().activity.Map.Text(), "volcano");
    // Reconnecting must not announce ann's old request a second time.
    EXPECT_THAT(toBo, ElementsAre(Relation::Incoming));
}

TEST_P(FriendsTest, APublishCutShortByClosingSaysSo) {
    // Not awaited here, so the publish is still pending when the link closes.
    const auto published = ann.friends.Publish(Availability::Online, {"แอน", "forest"});
    ann.link.Close();
    EXPECT_THAT(Await(published), FailsWith(Link::Closing)) << "the game tells it from a lost server";
}

TEST_P(FriendsTest, FollowsTheSignedInPlayer) {
    Befriend();
    Must(Await(ann.friends.Publish(Availability::Online, {"Ann", "forest"})));
    Must(ann.Account().SignOutAndForget());
    // The tick is where ann's side notices the sign-out and empties her list.
    ann.Tick(0.f);
    EXPECT_THAT(ann.friends.All(), IsEmpty());
    Eventually([&] { return bo.friends.All().at(0).presence.availability == Availability::Offline; });

    Must(Await(ann.Account().SignInAnonymously()));
    // Ann's id is now a new player's, so bo can ask her although he befriended the old one.
    Must(Await(bo.friends.AddFriend(ann.Id())));
    Eventually([&] { return ann.Tick(1.f), ann.friends.RelationTo(bo.Id()) == Relation::Incoming; });
}

}  // namespace
}  // namespace test
