/*
 * Checks what players in one room see of each other and how their stay in it copes with trouble.
 * The game under test runs beside a server that can be stopped, restarted or stalled; companions
 * are further games driven by text commands, and bots send single messages of the tests' choosing.
 * A test usually changes one side and then looks at the other, or breaks the connection and waits
 * for the right notice and the right room.
 */
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/Scenes.h"
#include "game/account/CloudSync.h"
#include "game/field/party/MonsterForms.h"
#include "game/online/chat/NetChat.h"
#include "game/online/room/RoomNames.h"
#include "game/presentation/effects/VfxHub.h"
#include "game/state/SaveSession.h"
#include "game/world/town/ShopKeeper.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/online/RoomJourney.h"
#include "net/Url.h"
#include "net/live/LiveServices.h"
#include "support/Await.h"
#include "support/Folders.h"
#include "support/server/HttpPlayer.h"

namespace test {
namespace {

using engine::Key, engine::Vec3, game::NetPresence, game::NetTamer;
using testing::IsEmpty;
constexpr auto RoomIds = game::RoomNames::RoomIds;

class PresenceJourney : public RoomJourney {
protected:
    // Asks the other game and not this one, so it tells what that player's world shows.
    static bool Shows(Companion& game, const std::string& path) {
        return game.Do("get " + path + " Transform")["fields"]["active"] == true;
    }
    static bool Told(std::string_view text) {
        return std::ranges::any_of(game::NetChat::Lines(), [&](const auto& line) { return line.text.contains(text); });
    }
};

TEST_F(PresenceJourney, PlayersSeeEachOtherWalkDanceSwapAndEvolveAndSoDoesALateJoiner) {
    Arrive(Capital);
    // Mali has already arrived, so these values are for the companion that Meet starts next. The
    // same save is edited again below for the late joiner.
    save.gender = "male";
    save.ownedCostumes = {save.equippedCostume = "male_mage"};
    save.ownedMembers = {"floret", "zephyl"};
    Companion& niran = Meet("นิรันดร์");
    Wait(1.5);
    const engine::Entity& seen = Player("นิรันดร์").Owner();
    auto& animator = *engine::Ref<engine::Entity>(seen.Child("RemoteCostume_male_mage"))->Get<engine::Animator>();
    EXPECT_TRUE(Shown("RemotePartner_zephyl/Sprout"));
    EXPECT_TRUE(Shows(niran, "RemoteCostume_female_adventure"));

    niran.Do("keydown D");
    Wait(.5);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = seen.Position();
        Step();
        // Distance per frame over the frame's time gives the speed. Each of the twenty frames must
        // lie between 3.6 and 5.2, so a figure that stalls and then jumps fails even if its
        // average is right.
        EXPECT_NEAR(engine::FlatDistance(seen.Position(), before) / FrameSeconds, 4.4, .8);
    }
    EXPECT_GT(animator.GetFloat("Speed"), 4.f);
    niran.Do("keyup D");
    Until([&] { return animator.GetFloat("Speed") == 0.f; }, "the end of the walk", 3);
    niran.Do("key G");
    Until([&] { return animator.StateName() == "Dance"; }, "the dance", 2);

    niran.Do("key Tab");
    Until([] { return Shown("RemotePartner_floret/Sprout"); }, "the swap", 3);
    EXPECT_FALSE(Shown("RemotePartner_zephyl"));
    Wait(2);
    // The swap's effects must be over, or the cheer's own could not be told from them.
    ASSERT_EQ(game::VfxHub::Instance()->LiveCount(), 0u);
    niran.Do("key C");
    Until([] { return game::VfxHub::Instance()->LiveCount() > 0; }, "the cheer", 2);
    Look("remote-player");

    auto& forms = *Partner().Owner().Get<game::MonsterForms>();
    forms.Unlock(core::FormStage::Bloom);
    forms.Energy().Gain(100);
    Press(Key::F);
    Wait(.2);
    EXPECT_TRUE(Shows(niran, "RemotePartner_embit/Bloom"));
    EXPECT_FALSE(Shows(niran, "RemotePartner_embit/Sprout"));

    save.gender = "female";
    save.ownedMembers = {"pebbur"};
    Companion& late = Meet("Dao");
    Wait(.2);
    // The swap and the evolution came before this player joined, so the present state must reach
    // her and not just later changes.
    for (const auto* part : {"RemoteCostume_male_mage", "RemotePartner_floret/Sprout", "RemotePartner_embit/Bloom"})
        EXPECT_TRUE(Shows(late, part)) << part;
    EXPECT_TRUE(late.Sees("Mali") && late.Sees("นิรันดร์"));
}

TEST_F(PresenceJourney, EveryoneRejoinsAfterTheServerRestarts) {
    Arrive(Capital);
    save.playerName = "Niran";
    Companion niran(*this, save, Capital);
    Until("2 players here");

    StopServer();
    Until([] { return Told("Lost the online room"); }, "the notice", 5);
    EXPECT_THAT(NetPresence::Players(), IsEmpty());
    Wait(8);
    EXPECT_TRUE(NetPresence::Joining());

    Server().Restart();
    Until([] { return NetPresence::OthersHere() == 1; }, "the other player");
    niran.Do("until 2 players here");
}

TEST_F(PresenceJourney, AReturnToTheRoomIsToldOnlyWhenTheRoomIsKept) {
    Arrive(Capital);
    engine::Entity& tamer = Tamer().Owner();
    const auto outage = [this] {
        Until(NetPresence::Shared, "the room");
        StopServer();
        Wait(19);  // The next try comes when a notice may be shown again.
        Server().Restart();
    };

    outage();
    // Hides the player at the moment the room is entered, so the join does not complete and the
    // notice must stay away.
    base::Subscription vanishing =
        game::CloudSync::Live().rooms.Entered.Subscribe([&](const auto&) { tamer.SetActive(false); });
    Until([&] { return !tamer.ActiveSelf(); }, "the join");
    Wait(1);
    EXPECT_FALSE(NetPresence::Connected() || Told("Back in the online room"));
    vanishing = {};
    tamer.SetActive(true);

    // The same outage without the hiding shows that the notice does come when the room is kept.
    outage();
    Until([] { return Told("Back in the online room"); }, "the notice", 15);
}

TEST_F(PresenceJourney, AJoinThatIsNeverAnsweredIsGivenUpAndTriedAgain) {
    using boost::asio::ip::tcp;
    Arrive(Capital);
    // Read before the stop, as the mute listener below takes over the same port.
    const int port = std::stoi(net::AuthorityOf(Server().Url()).port);
    StopServer();
    Wait(8);
    {
        boost::asio::io_context context;
        // It listens but never accepts or answers, so a connection can open and then gets no
        // reply. Leaving the block closes it, which frees the port for the restart.
        const tcp::acceptor mute(context, tcp::endpoint(boost::asio::ip::address_v4::loopback(), port));
        StallServer(true);
        int seconds = 0;
        for (; seconds < 60 && !Told("retrying (join timed out)"); ++seconds) engine::World::Current().Step(1);
        // 25 + 4 with a tolerance of 3 accepts 26 to 32 steps of one second.
        EXPECT_NEAR(seconds, 25 + 4, 3) << "the join's time, after the wait that follows a first failure";
    }
    Server().Restart();
    StallServer(false);
    Until(NetPresence::Shared, "the room");
    EXPECT_EQ(NetPresence::Players().size(), 1u);
}

TEST_F(PresenceJourney, ASeatLeftOverFromAnEarlierRunIsGivenUp) {
    Arrive(Capital);
    Quit();
    // The game's own token file makes this the same account. Quit comes first, so that the seat
    // taken here is the one left over when the game returns.
    net::Accounts accounts(Server().Url(), DataFolder() / "tirvast_token");
    net::LiveServices earlier(accounts);
    ASSERT_TRUE(Await(accounts.SignInAnonymously()));
    ASSERT_TRUE(Await(earlier.rooms.CreateOrJoin(RoomIds("forest")[0], NetPresence::RoomSize, false)));

    Reenter(Capital);
    Until(NetPresence::Shared, "the room at the first try", 2);
    Until([&] { return !earlier.rooms.Current(); }, "the end of the earlier stay");
}

TEST_F(PresenceJourney, TheDeviceThatSignedInLastKeepsTheRoomAndTheOtherIsSentToTheTitle) {
    Arrive(Capital);
    const std::string roomId = NetPresence::Room();
    // The same account on a second phone: the same credentials, a data folder of its own.
    ASSERT_TRUE(Await(game::CloudSync::Accounts().AddPassword("mali", "Seven-lanterns-7")));
    const TemporaryFolder phone;
    // The temporary Accounts leaves its token in the phone's folder, and the companion started on
    // that folder is signed in by it.
    ASSERT_TRUE(
        Await(net::Accounts(Server().Url(), phone / "tirvast_token").SignInWithPassword("mali", "Seven-lanterns-7")));
    const std::filesystem::path content = base::ContentFolder();
    Companion newer(*this, phone.Path(),
                    {"--scene", "Empty", "--content", content / "baked", "--content", content / "tests"});

    ExpectTrouble("signed in on another device");
    newer.Do("enter Tirvast_Capital Mali");
    UntilToast("This account signed in on another device", 2);
    // What is left of the world until the title takes nothing that the server would not keep.
    game::SaveSession::Instance()->Data.purse.gold = 500;
    // At a price of 10 the 500 gold would do, so the refusal comes from the sign-in and not from
    // the purse.
    const core::ShopOffer tonic{.id = "bond_tonic", .price = 10};
    EXPECT_EQ(game::ShopKeeper::Buy(tonic), "This account signed in on another device");
    EXPECT_EQ(game::SaveSession::Instance()->Data.purse.gold, 500);
    Until([] { return engine::Service<engine::Scenes>().ActiveName() == core::TirvastInfo::BootScene; }, "the title",
          3);
    newer.Do("until 1 player here");
    // Looks once a second for 20 s, so that two devices pushing each other out in turn would show.
    for (int second = 0; second < 20; ++second) {
        newer.Do("wait 1");
        ASSERT_EQ(newer.Do("get ~NetPresence Runner")["fields"]["room"], roomId) << "after " << second << " s";
    }
    EXPECT_FALSE(Told("Lost the online room"));
    EXPECT_THAT(newer.Troubles(), IsEmpty());
}

TEST_F(PresenceJourney, APlayerWhoOnlyStandsInTheRoomIsToldAtOnceThatTheAccountSignedInElsewhere) {
    Arrive(Capital);
    HttpPlayer phone(Server().Url());
    // The second client borrows the game's token, so its load counts as the same account on
    // another device.
    phone.token = game::CloudSync::Accounts().Token();
    phone.Call("load");
    // Alone, the game's clock does not wait for what the server sends unasked.
    ASSERT_TRUE(Await(game::CloudSync::Live().link.Ask<void>(net::Sync{})));
    ExpectTrouble("signed in on another device");
    // The server's answer may be slow on a busy machine; what counts is that the kick comes before any lost room.
    UntilToast("This account signed in on another device", 10);
    EXPECT_FALSE(Told("Lost the online room"));
}

TEST_F(PresenceJourney, ACrowdIsDrawnPlainlyAFullRoomIsPassedOverAndATravelEndsTheSharing) {
    Arrive(Capital);
    std::deque<Bot> crowd;
    // Tops the crowd up to `count`. A deque does not move its elements when it grows at the end,
    // so the bots stay where they were built.
    const auto gather = [&](int count) {
        while (std::ssize(crowd) < count) crowd.emplace_back(*this, RoomIds("capital")[0], "Bot", Tamer().Position());
    };
    for (const int count : {3, 29}) {
        gather(count);
        Wait(1.1);
        EXPECT_EQ(Shown("TamerShadow"), count == 29);
    }
    Reenter();
    // The thirtieth bot joins while Mali is out of the room, so the first room is full when she
    // returns and the capital's second one takes her.
    gather(30);
    Reenter(Capital);
    Until(NetPresence::Shared, "a room");
    EXPECT_EQ(NetPresence::Room(), RoomIds("capital")[1]);

    game::SceneTravel::Go(Forest, "forest_gate", "");
    Until([] { return Shown("Wild_Florets"); }, "the forest");
    // The forest is on screen before the old room is left. Shared must be false in that gap, or
    // the capital's players would be shared into the wrong map.
    ASSERT_TRUE(NetPresence::Room().contains("capital"));
    EXPECT_FALSE(NetPresence::Shared());
    Until(NetPresence::Shared, "the forest's room", 2);
    EXPECT_EQ(NetPresence::Room(), RoomIds("forest")[0]);
}

TEST_F(PresenceJourney, TheOpeningStoryIsPlayedAlone) {
    save.prologueDone = false;
    save.ownedMembers = {};
    Enter(Forest);
    Wait(3);
    // An empty key stands for no shared map, and it must still be empty after three seconds in the
    // forest.
    EXPECT_EQ(NetPresence::MapKey(), "");
}

TEST_F(PresenceJourney, APeerCanNeitherMarkUpItsNameNorShowWhatDoesNotExist) {
    Arrive(Capital);
    Bot rogue(*this, NetPresence::Room(), "<size=900>Big\n</size>", Tamer().Position() + Vec3(2.f, 0.f, 1.f));
    rogue.Set(Bot::Slot::Costume, std::string("male_paladin"));
    rogue.Set(Bot::Slot::Partner, std::string("no such thing"));
    rogue.Set(Bot::Slot::PartnerForm, 77);
    rogue.Send(Bot::Call::Say, std::string("<color=red>hello"), false);
    // The last argument marks words for the party. Mali is in none with this bot, so they must not
    // reach her chat.
    rogue.Send(Bot::Call::Say, std::string("for my party"), true);
    // A place 90,000 units away and radii near the limits of a float, one of them negative, must
    // not upset the effects.
    for (const float radius : {3e38f, -3e38f})
        rogue.Send(Bot::Call::Skill, std::string("?"), core::Element::Fire, Vec3(9e4f), Vec3(0.f), radius, radius > 0);
    Wait(.2);

    const NetTamer& seen = *NetPresence::PlayerOf(rogue.Client());
    EXPECT_EQ(seen.PlayerName().find_first_of("<>\n"), std::string::npos);
    // An unknown costume falls back to a default one, while an unknown partner gives no figure at
    // all.
    EXPECT_TRUE(Shown("RemoteCostume_female_adventure"));
    EXPECT_EQ(seen.PartnerStandIn(), nullptr);
    EXPECT_TRUE(Told("hello") && Shown("NamePlate/Words/Bubble"));
    EXPECT_FALSE(Told("<color") || Told("for my party"));

    // From 40 units away the name plate has to disappear, though the player is still in the room.
    rogue.StandAt(Tamer().Position() + Vec3(40.f, 0.f, 0.f));
    Until([] { return !Shown("NamePlate"); }, "the plate to go", 2);
}

}  // namespace
}  // namespace test
