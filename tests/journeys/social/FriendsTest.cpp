/*
 * Tests the friends list against a running server: requests, the presence that friends see, blocks
 * and a service that fails to start. Niran is a full companion game where his moves matter, and
 * elsewhere a mere client of the live services. Several tests quit and re-enter, so that what they
 * then find must come from the server or from the saved preferences and not from memory.
 */
#include "engine/platform/Preferences.h"
#include "game/account/CloudSync.h"
#include "game/boss/BossDungeon.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/Social.h"
#include "journeys/social/SocialJourney.h"
#include "net/live/LiveServices.h"
#include "support/Await.h"
#include "support/Folders.h"
#include "support/server/Must.h"

namespace test {
namespace {

using game::Social;
using FriendsJourney = SocialJourney;

TEST_F(FriendsJourney, AFriendIsFollowedAcrossMapsAndRestarts) {
    Arrive();
    Companion& niran = Meet("Niran");
    for (const char* command :
         {"tap SocialButton", "tap Options", "tap Add friend", "until Friend request sent to Mali."})
        niran.Do(command);
    Until("Niran sent you a friend request.");
    Tap("Friends · Party  (1)");
    Tap("Tabs/Tab1");
    Tap("Accept");
    niran.Do("until You and Mali are now friends.");
    EXPECT_TRUE(niran.Sees("Already friends"));
    Until("Online · Capital");
    EXPECT_TRUE(Sees("Invite"));
    Look("friends");

    niran.Do("key Escape");
    niran.Do("walk 113 -12");
    Until([this] { return Sees("Online · Forest of Secrets"); }, "Niran's new map", 70);
    // The new map can show before his copy has left this room, and the invite button lasts as long
    // as the copy does, so this is a wait of its own.
    Until([this] { return !Sees("Invite"); }, "Niran to leave the room", 5);

    Quit();
    // With both Mali's game and the server started anew, the friendship can only come from what
    // the server has stored.
    Server().Restart();
    Reenter(std::string(core::TirvastInfo::CapitalScene));
    Until("1 player here");
    Tap("SocialButton");
    Tap("Tabs/Tab1");
    Until("Online · Forest of Secrets");
    EXPECT_TRUE(Sees("Niran"));

    others.clear();
    Until("Offline");
    Tap("Remove");
    Tap("OK");
    Until("No friends yet.");
}

TEST_F(FriendsJourney, BlocksOfAnotherDeviceJoinThoseOfThisOne) {
    Arrive();
    Meet("Niran");
    const std::string niran = Player("Niran").PlayerId();
    // Goes to the service directly and not through Social, as a block made on another device
    // would.
    game::CloudSync::Live().friends.AddBlock(niran);
    Until([&] { return Social::IsBlocked(niran); }, "the server's block");
    // Overwrites the local list, Niran included. After the restart his id can only have come back
    // from the server, and the local entry must have survived the merging.
    engine::Preferences::SetString("tirvast.blocked", "onlyHere");

    Quit();
    Reenter(std::string(core::TirvastInfo::CapitalScene));
    Until(Social::FriendsReady, "the friends service");
    EXPECT_THAT(engine::Preferences::GetString("tirvast.blocked"),
                testing::AllOf(testing::HasSubstr("onlyHere"), testing::HasSubstr(niran)));
}

TEST_F(FriendsJourney, AFriendIsToldTheMapButNotTheRoomOfADungeonRun) {
    Arrive();
    const std::string mali = game::CloudSync::PlayerId();
    TemporaryFolder folder;
    net::Accounts accounts(Server().Url(), folder / "token");
    net::LiveServices niran(accounts);
    // Signing in comes first, as the friends service works for the account; the request can be
    // sent only once that service has started.
    Must(Await(accounts.SignInAnonymously()));
    Must(Await(niran.friends.Start()));
    Must(Await(niran.friends.AddFriend(mali)));
    Until([] { return !Social::List().empty(); }, "Niran's request");
    Social::Accept(accounts.PlayerId());
    const auto published = [&] {
        const auto& all = niran.friends.All();
        const auto found = std::ranges::find(all, mali, &net::Relationship::playerId);
        // A missing relationship gives a question mark, so it can't be mistaken for a presence
        // with an empty map.
        return found == all.end() ? std::string("?") : found->presence.activity.Map.Text();
    };
    Until([&] { return published() == "capital"; }, "Mali's map");

    ASSERT_TRUE(game::BossDungeon::Enter(game::BossDungeon::All[0], "run"));
    Until([] { return game::NetPresence::Room().contains("-rift-run"); }, "the rift's room");
    Until([&] { return published().empty(); }, "Mali's presence without a map", 70);
}

TEST_F(FriendsJourney, AFailedStartIsShownAndTriedAgainOnlyWhenAsked) {
    const auto store = Server().OpenStore();
    // With its table renamed before Mali arrives, the service fails on its very first start.
    ASSERT_TRUE(store->Write({{"ALTER TABLE ties RENAME TO mislaid"}}));
    ExpectTrouble("Friends service unavailable");
    Arrive();
    Tap("SocialButton");
    Tap("Tabs/Tab1");
    Until("Friends aren't available right now.");
    EXPECT_TRUE(Sees("The service is unavailable"));
    Look("friends-failed");

    ASSERT_TRUE(store->Write({{"ALTER TABLE mislaid RENAME TO ties"}}));
    // Leaves time for a retry that nobody asked for. The button tapped next belongs to the failure
    // message, which must still be there.
    Wait(3);
    Tap("Retry");
    Until("No friends yet.");
}

}  // namespace
}  // namespace test
