#include "engine/assets/Scenes.h"
#include "engine/ui/UiRect.h"
#include "game/account/ServerSync.h"
#include "game/boss/behaviour/attacks/BossDamage.h"
#include "game/field/party/ControlSwitcher.h"
#include "journeys/boss/BossJourney.h"

namespace test {
namespace {

using game::PartnerBossControl;

class Arena : public BossJourney {
protected:
    /// The server takes no win that is quicker than this. The boss is held still meanwhile.
    void FightAndLoseTheServer() {
        EnterDungeon();
        StartFight();
        // Comes after the start of the fight, and keeps the boss from ending it during the long
        // wait. The server is stopped only once enough time has passed for a win to be accepted.
        Boss().SetEnabled(false);
        Wait(26);
        Server().Stop();
        ExpectTrouble("Server call 'events' failed");
        ExpectTrouble("Presence");
    }

    // Leaving must also undo what the fight changed: time runs at full speed again and no fight is
    // left open.
    void ExpectBackInTheForest() {
        UntilArrived();
        EXPECT_EQ(engine::Service<engine::Scenes>().ActiveName(), "Tirvast_SecretForest");
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_FALSE(BossArena::Fighting());
    }
};

TEST_F(Arena, ADefeatCostsNothingAndTheFightStartsAgainEvenAfterALastBlow) {
    Enter();
    // The tuple holds copies, so it still has the old values after the record has changed.
    const auto bookmark = std::tuple(Record().lastScene, Record().hasLastPos);
    EnterDungeon();
    EXPECT_EQ(std::tuple(Record().lastScene, Record().hasLastPos), bookmark) << "a start never resumes in the dungeon";
    const float distance = The<game::IsoCameraRig>().Distance();
    StartFight();
    LetPartnerFall();
    EXPECT_TRUE(Sees("Defeated"));
    Look("defeat");
    // The partner has already fallen, so this kill comes too late to turn the defeat into a win:
    // no egg, no boss counted, and both sides back at full health.
    Boss().Self().Kill();

    UntilToast("Rest up and try again");
    EXPECT_EQ(Boss().Current(), BossState::Dormant);
    EXPECT_EQ(Boss().Self().Hp01(), 1.f);
    EXPECT_EQ(Partner().Hp01(), 1.f);
    EXPECT_THAT(Record().eggs, testing::IsEmpty());
    EXPECT_NEAR(Tamer().Position().z, 27.f, .5f);
    EXPECT_FALSE(Shown("Dodge"));
    Wait(4);
    // The distance was taken before the fight, so the camera must have found its way back to it.
    EXPECT_NEAR(The<game::IsoCameraRig>().Distance(), distance, .2f);

    StartFight();
    EXPECT_TRUE(game::ControlSwitcher::Instance()->IsPartner());
    EXPECT_EQ(Record().stats.bosses, 0);
}

TEST_F(Arena, TheStaminaBarMakesWayForTheRescueCountdown) {
    EnterDungeon();
    StartFight();
    // Exactly the maximum health, with no attacker given: the partner is down and its rescue
    // countdown begins.
    Partner().ApplyDamage(nullptr, Partner().maxHp);
    Wait(.2);
    EXPECT_FALSE(Sees("Stamina"));
    Press(Key::Digit1);
    Until([] { return !Partner().IsExhausted; }, "the rescue", 1);
    // One more step lets the overlay take in the rescue before it is looked at.
    Step();
    EXPECT_TRUE(Sees("Stamina"));
}

TEST_F(Arena, ADefeatDuringTheCutsceneLeavesNoOverlay) {
    EnterDungeon();
    StepIntoCircle();
    // The defeat is reported by hand while the cutscene is still running, before the boss can have
    // struck.
    BossArena::NotifyPartnerDown();
    Wait(7);
    EXPECT_FALSE(BossArena::Fighting());
    EXPECT_FALSE(Shown("Dodge"));
    EXPECT_TRUE(Sees("Leave dungeon"));
}

TEST_F(Arena, TheLeaveButtonAsksTwiceOnlyWhileTheBossIsFought) {
    EnterDungeon();
    Tap("Leave dungeon");
    ExpectBackInTheForest();

    EnterDungeon();
    StartFight();
    // After 3.1 s the first question has lapsed, so the second tap asks again. Only 1 s passes
    // after that, so the third tap counts as the answer and leaves.
    for (const double pause : {3.1, 1.}) {
        Tap("LeaveDungeon");
        EXPECT_TRUE(Sees("Tap again to leave"));
        Look("leave");
        Wait(pause);
        EXPECT_FALSE(game::SceneTravel::Busy());
    }
    Tap("LeaveDungeon");
    ExpectBackInTheForest();

    EnterDungeon();
    StartFight();
    LetPartnerFall();
    // Leaves while the defeat is still playing out. This must end in the forest like any other way
    // out, and pay nothing.
    Wait(1.4);
    Tap("LeaveDungeon");
    Tap("LeaveDungeon");
    ExpectBackInTheForest();
    EXPECT_THAT(Record().eggs, testing::IsEmpty());
    EXPECT_EQ(Record().stats.bosses, 0);
}

TEST_F(Arena, AWinIsPaidOnceToOneWhoLeavesInTheSlowMotionBeforeTheServerAnswers) {
    FightAndLoseTheServer();
    Finish();
    // The slow motion after the last blow has begun, and the player goes before it is over.
    Wait(.1);
    EXPECT_LT(Time::Scale(), 1.f);
    Tap("LeaveDungeon");
    ExpectBackInTheForest();
    // The win can't count yet because the server hasn't confirmed it.
    EXPECT_EQ(Record().stats.bosses, 0);

    Server().Restart();
    UntilToast("First victory reward");
    Settle();
    EXPECT_EQ(Record().stats.bosses, 1);
    // Exactly one: neither the departure nor the return of the server may pay a second time.
    EXPECT_EQ(The<game::SaveSession>().Inventory.Count("bow_leaf_wind"), 1);
}

TEST_F(Arena, NeitherAVictoryNorLeavingLiftsThePauseOfALostConnection) {
    FightAndLoseTheServer();
    // A call that the stopped server can't answer is what brings on the pause.
    game::ServerSync::Simple("skill", "id", "cheer");
    Until(Time::Paused, "the pause");
    // Game time stands still during the pause. Finding this same value later shows that neither
    // the victory nor the change of scene let the clock run, even for a moment.
    const double pausedAt = Time::Now();

    Boss().Self().Kill();
    UntilToast("Victory! Press");
    EXPECT_EQ(Time::Now(), pausedAt);
    Tap("LeaveDungeon");
    ExpectBackInTheForest();
    EXPECT_EQ(Time::Now(), pausedAt);

    Server().Restart();
    UntilToast("First victory reward");
    Settle();
    EXPECT_GT(Time::Now(), pausedAt);
}

TEST_F(Arena, AWinThatIsTooQuickPaysNothing) {
    EnterDungeon();
    StartFight();
    ExpectTrouble("won too fast");
    // The fight has barely begun, so the server refuses the win and the boss isn't counted.
    Finish();
    UntilToast("The server rejected this fight result");
    EXPECT_EQ(Record().stats.bosses, 0);
}

TEST_F(Arena, RollsAndSwingsSpendStaminaAndAReleaseLeavesTheBodyInPlace) {
    EnterDungeon();
    StartFight();
    Boss().SetEnabled(false);
    const auto& control = The<PartnerBossControl>();
    Press(Key::Space);
    UntilToast("too far away", .1);
    // A swing out of reach is refused before it costs anything.
    EXPECT_EQ(control.Stamina, 100.f);

    CloseIn();
    Wait(1);
    // A point 7 m behind the partner, against the direction it faces. A roll without a direction
    // should end within 1 m of it.
    const Vec3 behind = Partner().Position() - Partner().Owner().Forward() * 7.f;
    Tap("Dodge");
    EXPECT_TRUE(Partner().Invulnerable);
    // Pressed while the first roll is still going, so it must not start another. One roll costs 28
    // and leaves 72 of 100, where a second would have taken more.
    Press(Key::LeftShift);
    Wait(.5);
    EXPECT_FALSE(Partner().Invulnerable);
    EXPECT_EQ(control.Stamina, 72.f);
    EXPECT_LT(engine::FlatDistance(Partner().Position(), behind), 1.f) << "Backwards, jostling past the tamer";

    CloseIn();
    const engine::Entity& visual = *Partner().Owner().Child("Visual");
    const Vec3 rest = visual.LocalPosition();
    Press(Key::Space);
    EXPECT_NE(visual.LocalPosition(), rest);
    // Switching the control off in the middle of a swing must put the visual back exactly where it
    // was.
    The<PartnerBossControl>().SetEnabled(false);
    EXPECT_EQ(visual.LocalPosition(), rest);
}

TEST_F(Arena, ABossHitTakesAShareOfTheVictimsHealthAndLeavesTheTamerStanding) {
    EnterDungeon();
    game::Combatant& boss = Boss().Self();
    game::Combatant& tamer = Tamer();
    const int full = tamer.maxHp;
    // The tamer takes half of a partner's share.
    game::BossDamage::HurtPlayerSide(boss, tamer, .38f);
    // The share of .38 is weighted with .75 here and with 1.5 for the partner. At 1000 health and
    // a multiplier of 1 the tamer would lose 285 and the partner 570.
    EXPECT_EQ(tamer.Hp(), full - base::RoundToInt(tamer.DamageTakenMultiplier() * .38 * .75 * full));
    game::BossDamage::HurtPlayerSide(boss, Partner(), .38f);
    const game::Combatant& partner = Partner();
    EXPECT_EQ(partner.Hp(),
              partner.maxHp - base::RoundToInt(partner.DamageTakenMultiplier() * .38 * 1.5 * partner.maxHp));

    // With 10 health left, a full share is far more than the tamer has, yet 1 point remains.
    // Neither another hit nor the doom takes that last point.
    tamer.SetNetworkHp(10);
    game::BossDamage::HurtPlayerSide(boss, tamer, 1.f);
    EXPECT_EQ(tamer.Hp(), 1);
    game::BossDamage::HurtPlayerSide(boss, tamer, 1.f);
    game::BossDamage::DoomKill(boss, tamer);
    EXPECT_EQ(tamer.Hp(), 1);
    // From full health the doom must go down to 1 in one blow, which the call above couldn't show
    // at 1 already.
    tamer.HealFull();
    game::BossDamage::DoomKill(boss, tamer);
    EXPECT_EQ(tamer.Hp(), 1);
}

TEST_F(Arena, TheDodgeButtonAndTheStaminaBarDockBesideTheFieldsControls) {
    EnterDungeon();
    StartFight();
    const auto onScreen = [](std::string_view name) {
        return engine::UiRect::Of(*engine::World::Current().Find(name)).OnScreen();
    };
    // Reference pixels of the overlay, as they show on this screen.
    const float scale = engine::World::Current().Find("BossHud")->Child("Canvas")->WorldScale().x;
    const engine::Rect beside = onScreen("ControlSwitch"), dodge = onScreen("Dodge");
    // From the switch's right edge it is a gap of 22 and half the button's width of 124, so 84
    // reference pixels to the centre. At a scale of 0.5 that makes 42 on the screen.
    EXPECT_NEAR(dodge.Center().x, beside.max.x + (22.f + 124.f / 2.f) * scale, 1.f);
    EXPECT_NEAR(dodge.Center().y, beside.Center().y, 1.f);
    const engine::Rect below = onScreen("QuickItemBar"), stamina = onScreen("Stamina");
    EXPECT_NEAR(stamina.Center().x, below.Center().x, 1.f);
    EXPECT_NEAR(stamina.min.y, below.max.y + 14.f * scale, 1.f);
}

// Joins the arena's helpers with the list of screen sizes, so that the test below runs once for
// each size.
class ArenaOnScreen : public Arena, public OnEachScreen {};

TEST_P(ArenaOnScreen, TheOverlayAndTheHudKeepApartAtTheSmallestAndTheLargestUiSize) {
    // The size must be set before the dungeon is entered, as the game starts with these options.
    options.size = GetParam();
    EnterDungeon();
    StartFight();
    AtEachUiSize([] { ExpectApart(Controls()); });
}

// A parameterised test has no parameters, and so doesn't run, until it is instantiated.
INSTANTIATE_TEST_SUITE_P(On, ArenaOnScreen, OnEachScreen::Screens(), OnEachScreen::Name);

/// A room with one other player, which notes what the arena sends.
struct Room final : game::IBossNet {
    bool Active() const override { return true; }
    bool Authority() const override { return authority; }
    int OthersHere() const override { return 1; }
    void Cue(const BossCue& cue) override { cues.push_back(cue.kind); }
    void Snapshot(const game::BossSnap& snap) override { last = snap; }
    void Hit(int damage) override { hits.push_back(damage); }
    void Start() override {}
    void Perfect() override {}
    void Down(bool value) override { down = value; }
    // The wipe needs both players down. While otherDown is false, the own partner's fall alone
    // can't end the fight.
    bool AllDown(bool meDown) const override { return meDown && otherDown; }
    void Targets(std::vector<game::Combatant*>&) const override {}
    std::uint64_t IdOf(const game::Combatant*) const override { return 0; }
    game::Combatant* Resolve(std::uint64_t) const override { return nullptr; }

    // The test sets authority and otherDown to steer the arena. The arena itself writes down,
    // through Down().
    bool authority = true, down = false, otherDown = false;
    std::vector<int> cues, hits;
    game::BossSnap last;
};

class SharedArena : public BossJourney {
protected:
    // The room is put in once the dungeon has been entered, and the arena keeps a plain pointer to
    // it.
    void Join() {
        EnterDungeon();
        BossArena::Net = &room;
    }
    void TearDown() override {
        // Cleared before the base winds up the game, and before the room is destroyed with the
        // fixture, so that the arena isn't left with a dangling pointer.
        BossArena::Net = nullptr;
        BossJourney::TearDown();
    }

    Room room;
};

TEST_F(SharedArena, ALateJoinerCanFinishTheBossAndTakeTheFightOver) {
    room.authority = false;
    Join();
    Step();
    // Stands for a fight that others have been at for 80 s, with the boss down to 30 health.
    BossArena::ReceiveSnapshot({.hp = 30, .fighting = true, .secs = 80.f});
    Until("Stamina");
    CloseIn();
    Press(Key::Space);
    Wait(.3);
    // Without authority the blow is sent to the room as damage. It is cut to the 30 health that
    // the boss has left.
    EXPECT_THAT(room.hits, testing::ElementsAre(30));

    room.authority = true;
    Wait(6);
    EXPECT_THAT(room.cues, testing::Contains(testing::Ge(BossCue::CueMove)));
    // The count goes on from the snapshot's 80 s and not from zero, so 6 s after taking over it
    // stands at 86.
    EXPECT_NEAR(room.last.secs, 86.f, .3f);
}

TEST_F(SharedArena, APartnerThatIsDownStaysOutOfTheFightUntilItIsBackOrAllAreDown) {
    Join();
    StartFight();
    CloseIn();
    LetPartnerFall();
    EXPECT_TRUE(room.down);
    // Gives the tamer the boss as a target, yet the boss must still be at full health 9.5 s later.
    The<game::TamerCombat>().SetTarget(&Boss().Self());
    Wait(9.5);
    // In a shared fight a fallen partner is out of reach of attacks but not exhausted, so it waits
    // to come back and needs no rescue.
    EXPECT_FALSE(Partner().IsTargetable());
    EXPECT_FALSE(Partner().IsExhausted);
    EXPECT_EQ(Boss().Self().Hp01(), 1.f);

    Until("Back in the fight!");
    EXPECT_FALSE(room.down);
    EXPECT_EQ(Partner().Hp01(), 1.f);
    EXPECT_TRUE(game::ControlSwitcher::Instance()->IsPartner());

    // With the other player down as well, the same fall now ends the fight for everyone, and the
    // arena tells the room so.
    room.otherDown = true;
    LetPartnerFall();
    Until("The whole party is down");
    EXPECT_THAT(room.cues, testing::Contains(BossCue::CueWipe));
    UntilToast("Rest up");
    EXPECT_TRUE(Partner().IsTargetable());
}

}  // namespace
}  // namespace test
