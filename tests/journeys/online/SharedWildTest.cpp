/*
 * Tests how wild monsters shared by several games die, pay, get captured and change hands. Mali
 * plays in the test's own process, while the others are either full companion games or bots that
 * send single network calls. Most tests first make her rejoin, so that another player owns the
 * room and runs its monsters. A kill, a capture or the owner's loss is then checked in her world,
 * in a companion's or in the server's records.
 */
#include "game/online/wild/SharedWild.h"

#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/SpPool.h"
#include "game/field/wild/WildMonsterAI.h"
#include "journeys/online/RoomJourney.h"

namespace test {
namespace {

using engine::Key, engine::Vec3, game::Combatant, game::MobState, game::NetPresence, game::TamerCombat;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class SharedWildJourney : public RoomJourney {
protected:
    // Set before anyone arrives, because Meet copies this save for each companion, who then starts
    // with the same levels.
    SharedWildJourney() { save.tamer.level = save.GetOrCreate("embit").level = 9; }

    static game::MobId IdOf(const Combatant& monster) { return game::SharedWild::TryId(monster).value(); }
    static bool RunsHere(const Combatant& monster) { return monster.Owner().Get<game::WildMonsterAI>()->Enabled(); }
    // Looks the monster up in the other game by its path in this one, so both worlds must keep it
    // at the same place in the tree.
    static base::Json Fields(Companion& game, const Combatant& monster, std::string_view component) {
        return game.Do(fmt::format("get {} {}", monster.Owner().Path(), component))["fields"];
    }

    void Attack(Combatant& monster) {
        The<game::TamerMotor>().Agent().Warp(monster.Position() - engine::Axis::Right * 3.f);
        The<TamerCombat>().SetTarget(&monster);
    }
    void Kill(Combatant& monster) {
        Attack(monster);
        Until([&] { return monster.IsDead(); }, "the kill");
    }
};

TEST_F(SharedWildJourney, AKillAndACapturePayThePartyAndNoBystander) {
    Arrive(Forest);
    const Vec3 pond = Wild("ripplet").Owner().Parent()->Position();
    // Both companions start from this saved spot, so it has to be set before Meet copies the save.
    ResumeAt(pond + Vec3(14.f, 0.f, 8.f));
    Companion &niran = Meet("Niran"), &ploy = Meet("Ploy");
    for (Companion* onlooker : {&niran, &ploy}) {
        while (!onlooker->Sees("AUTO : Manual")) onlooker->Do("key T");
    }
    ComeBackLast();
    FormPartyWith(niran, "Niran");
    const std::array ids{NetPresence::Me()->PlayerId(), Player("Niran").PlayerId(), Player("Ploy").PlayerId()};
    std::array<int, 3> gold{};
    // Tells who has earned since the last call. The exchange stores the new reading and yields the
    // old one: 40 after 25 gives true, and another call with no pay in between gives false.
    const auto paid = [&] {
        Wait(1);
        std::array<bool, 3> rose{};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const int before = std::exchange(gold[i], RecordOf(ids[i]).purse.gold);
            rose[i] = gold[i] > before;
        }
        return rose;
    };
    // Only sets the baseline: this first reading is compared with zeros, so its result means
    // nothing.
    paid();

    Combatant &first = Wild("ripplet"), &second = *first.Owner().Parent()->Child("ripplet_2")->Get<Combatant>();
    game::BattleSettings::Mode = game::AutoMode::Manual;
    Kill(first);
    EXPECT_THAT(paid(), ElementsAre(true, true, false));
    EXPECT_EQ(Fields(ploy, first, "Transform")["active"], false);

    // Leaves the monster weak but alive for the capture: with 30 hit points left, this deals 28.
    second.ApplyDamage(&Partner(), second.Hp() - 2);
    auto& combat = The<TamerCombat>();
    // A capture can fail, so up to ten are tried, each after the cooldown and with a refilled
    // pool. If none succeeds, the wait for the toast is what reports it.
    for (int tries = 0; tries < 10 && !second.IsDead(); ++tries) {
        Until([&] { return combat.CaptureCooldownRemaining() == 0; }, "another try");
        Attack(second);
        combat.Pool().Refill();
        Press(Key::E);
        Wait(.3);
        EXPECT_EQ(Fields(niran, second, "Combatant")["captive"], true);
        Until([&] { return !combat.IsCapturing(); }, "the end of the capture");
    }
    UntilToast("Bonded with Ripplet");
    EXPECT_THAT(paid(), ElementsAre(true, true, false));
    EXPECT_THAT(RecordOf(ids[0]).eggs, SizeIs(1));

    Until([&] { return first.IsTargetable() && second.IsTargetable(); }, "the respawns");
    EXPECT_TRUE(second.Owner().Child("Visual")->ActiveSelf());
}

TEST_F(SharedWildJourney, WhenTheOwnerIsKilledMidFightTheMonstersGoOnAndTheDeadReturn) {
    Arrive(Forest);
    Companion& owner = Meet("Niran");
    ComeBackLast();
    Combatant &fallen = Wild("ripplet"), &foe = Wild("thornback");
    ASSERT_FALSE(RunsHere(foe));
    Kill(fallen);

    Attack(foe);
    // The hit points of partner and tamer are added up, because a blow to either of them will do.
    Until([&] { return foe.Hp() < foe.maxHp && Partner().Hp() + Tamer().Hp() < Partner().maxHp + Tamer().maxHp; },
          "blows both ways");
    Wait(.1);
    EXPECT_LT(Fields(owner, foe, "Combatant")["hp"], foe.maxHp);
    EXPECT_THAT(owner.Troubles(), IsEmpty());
    // Has to be still dead when the owner goes, or the last wait would not show that the new owner
    // brings it back.
    ASSERT_TRUE(fallen.IsDead());
    // Ends Niran's game. Mali is the only player left, so the foe must go on in her game, keeping
    // the damage it has taken.
    others.clear();
    Until([&] { return RunsHere(foe); }, "the take-over", 15);
    EXPECT_LT(foe.Hp(), foe.maxHp);

    const int gold = Record().purse.gold;
    foe.ApplyDamage(&Partner(), foe.maxHp);
    EXPECT_TRUE(foe.IsDead());
    EXPECT_GT(Record().purse.gold, gold);
    Until([&] { return fallen.IsTargetable(); }, "the orphan's return", 8.1);
    Settle();
}

TEST_F(SharedWildJourney, OnlyTheOwnerIsObeyedAndItsDeadReturnWhenTheRoomIsLost) {
    Arrive(Forest);
    // Owner joins before Rogue, so once Mali has come back as the last, the room belongs to Owner.
    Bot owner(*this, NetPresence::Room(), "Owner"), rogue(*this, NetPresence::Room(), "Rogue");
    ComeBackLast();
    Combatant& wild = Wild("mossling");
    const game::MobId id = IdOf(wild);
    const Vec3 home = wild.Position();
    const int gold = Record().purse.gold;
    // Sends a position east of home under a sequence number and returns where the monster really
    // stands, in whole units. A result other than `east` means that the call was ignored.
    const auto place = [&](Bot& sender, float east, std::uint16_t seq) {
        const MobState state{id, home + engine::Axis::Right * east, 0, wild.maxHp, MobState::Alive};
        sender.Send(Bot::Call::MobStates, std::vector{state, MobState{.id = 60'000}}, seq);
        Wait(.1);
        return std::round(wild.Position().x - home.x);
    };
    const auto strike = [&](Bot& sender) {
        sender.Send(Bot::Call::MobDied, id, std::vector{NetPresence::Me()->OwnerClient()});
        sender.Send(Bot::Call::Bite, id, 1.f, false);
        Wait(.1);
    };

    EXPECT_EQ(place(rogue, 10, 1), 0);
    // The sequence has 16 bits and is compared across the wrap. After 65,535, 0 is one step ahead
    // and is taken, as is a second 0. 64,537 lies 999 behind 0 and is dropped, so the monster
    // stays at 30; 64,536 lies 1,000 behind and starts a new count. From there 7 is 1,007 steps
    // ahead, and the monster goes home.
    EXPECT_EQ(place(owner, 10, 65'535), 10);
    EXPECT_EQ(place(owner, 20, 0), 20) << "after the wrap";
    EXPECT_EQ(place(owner, 30, 0), 30) << "of the same cycle";
    EXPECT_EQ(place(owner, 40, 65'536 - 999), 30) << "late";
    EXPECT_EQ(place(owner, 50, 65'536 - 1000), 50) << "counting anew";
    EXPECT_EQ(place(owner, 0, 7), 0);

    strike(rogue);
    // The rogue may cause none of the three effects, while the owner's same calls must cause all
    // of them.
    EXPECT_FALSE(wild.IsDead() || Tamer().Hp() < Tamer().maxHp || Record().purse.gold > gold);
    strike(owner);
    EXPECT_TRUE(wild.IsDead() && Tamer().Hp() < Tamer().maxHp && Record().purse.gold > gold);
    // Close to the largest float, about 3.4e38. With `true` the bite goes to the partner, where
    // `false` hurt the tamer.
    owner.Send(Bot::Call::Bite, id, 3e38f, true);
    Wait(1);
    EXPECT_TRUE(Partner().IsExhausted);
    Settle();

    StopServer();
    Until([&] { return wild.IsTargetable(); }, "the orphan's return", 9);
    EXPECT_TRUE(RunsHere(wild));
}

TEST_F(SharedWildJourney, ACaptureThatIsNeverFinishedHoldsNoMonsterForGood) {
    Arrive(Forest);
    Combatant &abandoned = Wild("floret"), &taken = Wild("ripplet");
    // Optional, so that the catcher can leave in mid-test while it still holds a monster.
    std::optional<Bot> catcher(std::in_place, *this, NetPresence::Room(), "Catcher");
    for (const Combatant* wild : {&abandoned, &taken}) catcher->Send(Bot::Call::MobFreeze, IdOf(*wild), true);
    Wait(.1);
    // Mali was here first and owns the room, yet what the catcher froze no longer runs in her
    // game.
    EXPECT_FALSE(RunsHere(abandoned) || RunsHere(taken));

    const int gold = Record().purse.gold;
    catcher->Send(Bot::Call::MobCaptured, IdOf(taken));
    Until([&] { return taken.IsDead(); }, "the capture", 1);
    EXPECT_EQ(Record().purse.gold, gold);
    Until([&] { return taken.IsTargetable(); }, "the respawn");
    EXPECT_TRUE(RunsHere(taken));

    catcher.reset();
    Until([] { return NetPresence::OthersHere() == 0; }, "the catcher to go");
    EXPECT_TRUE(RunsHere(abandoned) && abandoned.IsTargetable());
}

}  // namespace
}  // namespace test
