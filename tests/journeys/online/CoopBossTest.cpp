/*
 * Plays a shared dungeon with a second game or with bots in the same room. EnterTogether forms a
 * party in the forest and brings both games into a room that the other player owns; StartFight,
 * HoldOut and LandTheLastHit then carry a fight to its win. The tests compare both sides when the
 * whole party falls, when the owner leaves, when a member's game dies and when someone other than
 * the owner sends boss messages. The last one packs a cue without any game.
 */
#include "core/quests/BossRewards.h"
#include "engine/ui/graphics/Text.h"
#include "game/boss/arena/BossArena.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/online/boss/BossMessages.h"
#include "game/online/gate/BossDungeonGate.h"
#include "game/online/room/RoomNames.h"
#include "game/online/social/SocialParty.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/online/RoomJourney.h"

namespace test {
namespace {

using engine::Key, engine::Vec3, game::BossArena, game::BossDungeon, game::Combatant, game::NetPresence;

/// Niran opens the forest's dungeon and owns its room; Mali comes along.
class CoopBossJourney : public RoomJourney {
protected:
    CoopBossJourney() { save.tamer.level = save.GetOrCreate("embit").level = 29; }

    static Combatant& Boss() { return The<game::SpermCellBoss>().Self(); }
    static Vec3 BeforeKeeper() {
        const engine::Entity& keeper = The<game::BossDungeonGate>().Owner();
        return keeper.Position() + keeper.Forward() * 4.f;
    }

    Companion& EnterTogether() {
        Arrive(Forest);
        StandAt(BeforeKeeper());
        ResumeAt(BeforeKeeper());
        Companion& niran = Meet("Niran");
        FormPartyWith(niran, "Niran");
        for (const char* command : {"key R", "tap Enter the dungeon", "wait 3"}) niran.Do(command);
        Tap("Come along");
        Until([] { return BossDungeon::InDungeon() && NetPresence::Shared() && !game::SceneTravel::Busy(); },
              "the rift");
        Wait(1);
        // Mali must be the guest here: the tests depend on her boss being driven from the other
        // game.
        EXPECT_FALSE(NetPresence::Authority());
        return niran;
    }

    /// Mali steps into the circle, which draws Niran in too. Her partner cannot be hurt while `shelter` lasts.
    void StartFight(Companion& niran) {
        // The flag is set before every frame, so a reset in between does not last. Assigning
        // `shelter` anew replaces the former subscription.
        shelter = BeforeFrame.Subscribe([] { Partner().Invulnerable = true; });
        StandAt({0.f, 0.f, -12.f});
        Until("Stamina");
        niran.Do("until Stamina");
        Until([] { return !Boss().Invulnerable; }, "the boss to be open");
    }

    /// Long enough for the server to believe a win.
    void HoldOut() { Wait(core::BossRewards::MinFightSeconds); }

    void LandTheLastHit() {
        Until([] { return !Boss().Invulnerable; }, "the boss to be open");
        // Meant to leave two hit points, so that the win comes from a real swing and not from this
        // call.
        Boss().ApplyDamage(&Partner(), Boss().Hp() - 2);
        const auto swing = [this] {
            const float reach = The<game::SpermCellBoss>().Radius() + 1.f;
            // The boss may move between tries, so each swing first puts the partner one unit
            // outside its edge: with a radius of 2, that is 3 units from its centre.
            Partner().Owner().Get<engine::NavAgent>()->Warp(Boss().Position() - engine::Axis::Forward * reach);
            Press(Key::Space);
            return Boss().IsDead();
        };
        Until(swing, "the boss to fall", 15);
        shelter = {};
    }

    base::Subscription shelter;
};

TEST_F(CoopBossJourney, AWipeResetsBothThenTheGuestLandsTheLastHitAndBothArePaid) {
    Companion& niran = EnterTogether();
    const std::array ids{NetPresence::Me()->PlayerId(), Player("Niran").PlayerId()};
    // Reads the hit points in the owner's game, by the name of the boss's entity, since the local
    // copy alone would not show that the damage travelled.
    const auto ownersBossHp = [&] {
        return niran.Do(fmt::format("get {} Combatant", Boss().Owner().name))["fields"]["hp"].get<int>();
    };
    const engine::Color nameColor = Player("Niran").Owner().Child("NamePlate/Name")->Get<engine::Text>()->color;
    EXPECT_GT(nameColor.g, nameColor.b) << "a mate is green in a new room too";
    StartFight(niran);
    Boss().ApplyDamage(&Partner(), 500);
    Wait(.3);
    EXPECT_EQ(ownersBossHp(), Boss().maxHp - 500);
    Look("coop-fight");

    // `shelter` protects only the partner in this game, so the companion's falls to the boss while
    // this one stands.
    Until([] { return *Player("Niran").bossDown; }, "Niran's partner to fall", 180);
    shelter = {};
    // Ending the subscription stops the flag from being set again but does not clear it, and the
    // lethal hit below has to get through.
    Partner().Invulnerable = false;
    Partner().ApplyDamage(nullptr, Partner().maxHp);
    Until("The whole party is down");
    niran.Do("until The whole party is down");
    UntilToast("Rest up and try again");
    Wait(4);
    EXPECT_FALSE(BossArena::Fighting() || *Player("Niran").bossDown);
    EXPECT_EQ(Boss().Hp(), Boss().maxHp);
    EXPECT_EQ(ownersBossHp(), Boss().maxHp);

    StartFight(niran);
    HoldOut();
    LandTheLastHit();
    UntilToast("Victory! Press");
    // One win each: the wipe before it must have added nothing.
    for (const std::string& id : ids) EXPECT_EQ(RecordOf(id).stats.bosses, 1);

    niran.Do("tap Leave dungeon");
    Tap("Leave dungeon");
    Until([] { return NetPresence::Room().contains("forest") && NetPresence::OthersHere() == 1; }, "the forest");
    Wait(1);
    for (const Vec3& place : {Tamer().Position(), Player("Niran").Owner().Position()})
        EXPECT_LT(engine::FlatDistance(place, BeforeKeeper()), 3.f);
}

TEST_F(CoopBossJourney, WhenTheOwnerLeavesMidFightTheOtherFinishes) {
    Companion& niran = EnterTogether();
    StartFight(niran);
    Boss().ApplyDamage(&Partner(), 500);
    HoldOut();
    // One tap is enough after a victory, but in mid-fight it takes two.
    for (int taps = 0; taps < 2; ++taps) niran.Do("tap Leave dungeon");
    Until([] { return NetPresence::Authority(); }, "the take-over", 10);
    // The take-over keeps the damage dealt; a reset like the one after a wipe would show full hit
    // points.
    EXPECT_EQ(Boss().Hp(), Boss().maxHp - 500);

    // Counting starts after the take-over, so a single cue shows that the boss acts under its new
    // owner.
    int cues = 0;
    const auto cued = The<game::SpermCellBoss>().Cued.Subscribe([&](const game::BossCue&) { ++cues; });
    Until([&] { return cues > 0; }, "the boss to fight on", 15);
    LandTheLastHit();
    UntilToast("Victory! Press");
    EXPECT_EQ(RecordOf(NetPresence::Me()->PlayerId()).stats.bosses, 1);
}

TEST_F(CoopBossJourney, AMemberWhoseGameDiesInTheRiftLeavesThePartyAndMayJoinItAgain) {
    using game::SocialParty;
    Companion& niran = EnterTogether();
    niran.KillIn(2, .5);
    EXPECT_TRUE(niran.Do("wait 1").is_null());
    Wait(5);
    EXPECT_EQ(SocialParty::Count(), 2) << "a game that drops out may come back for a while";
    Until([] { return !SocialParty::InParty(); }, "the party to let Niran go", 10);

    // Started on the first game's data, it comes back as the same player and not as a stranger.
    Companion again(*this, niran.Data());
    again.Do("signin");
    Tap("Leave dungeon");
    Until([] { return NetPresence::Room().contains("forest") && NetPresence::OthersHere() == 1; }, "the forest");
    Wait(1);  // The travel's cover fades away.
    FormPartyWith(again, "Niran");
    Press(Key::Enter);
    Tap("Channel");
    Type("back together");
    Tap("Send");
    Press(Key::Escape);
    again.Do("until [Party] Mali: back together");
    EXPECT_THAT(again.Troubles(), testing::IsEmpty());
}

TEST_F(CoopBossJourney, OnlyTheOwnerMovesTheBossAndNoCueOfItsBreaksTheGame) {
    using game::BossCue;
    Arrive(Forest);
    const std::string room = game::RoomNames::RoomIds("rift-run")[0];
    // The order counts: Owner joins before Rogue and both before Mali, and the checks below rely
    // on Owner holding the room.
    Bot owner(*this, room, "Owner"), rogue(*this, room, "Rogue");
    BossDungeon::Enter(BossDungeon::All[0], "run");
    Until([] { return BossDungeon::InDungeon() && NetPresence::Shared() && !game::SceneTravel::Busy(); }, "the rift");
    shelter = BeforeFrame.Subscribe([] { Partner().Invulnerable = true; });
    const auto tell = [this](Bot& sender, Bot::Call call, const auto&... what) {
        sender.Send(call, what...);
        Wait(.1);
    };
    const auto snap = [&](Bot& sender, int hp, std::uint16_t seq) {
        tell(sender, Bot::Call::BossSnap, game::BossSnap{.pos = Boss().Position(), .hp = hp, .fighting = true}, seq);
        return Boss().Hp();
    };

    tell(rogue, Bot::Call::BossCue, BossCue{.kind = BossCue::CueIntro});
    EXPECT_EQ(The<game::SpermCellBoss>().Current(), game::BossState::Dormant);
    tell(owner, Bot::Call::BossCue, BossCue{.kind = BossCue::CueIntro});
    Until("Stamina");
    // Sequence numbers have 16 bits and wrap: 0 after 65,535 is newer, while 65,535 after 0 is
    // older and leaves 800. Rogue's 600 has a fresh number but comes from the wrong sender.
    EXPECT_EQ(snap(owner, 900, 65'535), 900);
    EXPECT_EQ(snap(owner, 800, 0), 800);
    EXPECT_EQ(snap(owner, 700, 65'535), 800) << "an older one";
    EXPECT_EQ(snap(rogue, 600, 1), 800);
    tell(rogue, Bot::Call::BossCue, BossCue{.kind = BossCue::CueDeath});
    EXPECT_FALSE(Boss().IsDead());

    // Each kind goes out with extreme values. 3e38 is close to the largest float, so sums with it
    // can turn infinite, and IsFinite would show that in the positions.
    for (const std::uint8_t kind : {0, 9, 12, 16, 17, 255}) {
        const Vec3 far(9e4f);
        tell(owner, Bot::Call::BossCue, BossCue{kind, INT32_MIN, -far, 3e38f, {far, -far}});
        Wait(2);
        EXPECT_TRUE(engine::IsFinite(Boss().Position()) && engine::IsFinite(Partner().Position())) << int{kind};
    }
    tell(owner, Bot::Call::BossCue, BossCue{.kind = BossCue::CueDeath});
    EXPECT_TRUE(Boss().IsDead());
}

TEST(BossMessagesTest, ACueCarriesSixteenSpotsAtMost) {
    const std::string bytes = net::Pack(game::BossCue{.kind = 16, .seed = -5, .spots = std::vector(20, Vec3(2.f))});
    // The fixed part takes 25 bytes and each spot 12: 25 + 12 * 16 = 217, where twenty spots would
    // need 265.
    EXPECT_EQ(bytes.size(), 25u + 12 * 16);
    EXPECT_EQ(net::Unpack<game::BossCue>(bytes).value().spots, std::vector(16, Vec3(2.f)));
    // 40 bytes end 15 bytes into the spots, within the second one, so unpacking must fail rather
    // than return a shorter list.
    EXPECT_FALSE(net::Unpack<game::BossCue>(bytes.substr(0, 40)));
}

}  // namespace
}  // namespace test
