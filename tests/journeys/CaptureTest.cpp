/*
 * Plays monster captures and egg hatching from the tap on a button to the record that is kept.
 * Tests that prepare a save edit `save` before Enter, because Enter writes it out, and then drive
 * the running game by taps, keys and skipped time. BeginCapture sets up a single attempt, and
 * Capture repeats it until chance gives the wanted outcome. Results are read from toasts, visible
 * text, components in the world and Record(), which is the running game's data and not `save`.
 */
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/PostVolume.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/field/combat/SpPool.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/items/ItemUseService.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/field/wild/Capturable.h"
#include "game/field/wild/WildMonsterAI.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "game/state/GameMessages.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using game::Combatant, game::HatcheryController, game::ItemUseService, game::TamerCombat;

class CaptureJourney : public FieldJourney {
protected:
    CaptureJourney() { save.purse.gold = 1000; }

    // Call it before Enter, which writes `save` out. The egg needs 30 minutes, so the tests skip
    // 31 * 60 = 1860 seconds to be a minute past its 1800.
    void GiveEgg(std::string memberId) {
        save.eggs.push_back(std::make_shared<core::EggRecord>(
            core::EggRecord{.memberId = std::move(memberId),
                            .durationTicks = base::Ticks(std::chrono::minutes(30)).count(),
                            .captured = true,
                            .level = 4}));
    }

    // Starts one attempt from a known state. The wait comes first because an earlier attempt may
    // have left the monster caught and not yet back, or the cooldown running. The tamer then
    // stands 3 metres away, within reach, with a full pool, so that neither distance nor cost can
    // refuse the tap. A failed ASSERT leaves only this function, not the test that called it.
    void BeginCapture(Combatant& wild, int hp) {
        auto& combat = The<TamerCombat>();
        StandAt({});
        Until([&] { return wild.IsTargetable() && combat.CaptureCooldownRemaining() == 0; }, "another try");
        The<game::TamerMotor>().Agent().Warp(wild.Position() - engine::Axis::Right * 3.f);
        combat.Pool().Refill();
        combat.SetTarget(&wild);
        wild.SetNetworkHp(hp);
        Tap("Capture");
        ASSERT_TRUE(combat.IsCapturing());
    }

    /// Tries until the server's dice give this outcome.
    void Capture(Combatant& wild, bool wanted) {
        // Health leans the dice without deciding them: 1 point for a catch, full health for an
        // escape. A caught monster counts as dead, so IsDead() tells the outcome. After the wrong
        // one the next round waits in BeginCapture until the monster can be targeted again.
        for (int tries = 0; tries < 20; ++tries) {
            BeginCapture(wild, wanted ? 1 : wild.maxHp);
            // While the capture runs, the monster takes no damage, even from a blow of 9999, and
            // the tamer cannot use another skill.
            EXPECT_EQ(wild.ApplyDamage(&Partner(), 9999), 0);
            EXPECT_FALSE(The<TamerCombat>().UseSkill(game::TamerSkill::Cheer));
            Until([] { return !The<TamerCombat>().IsCapturing(); }, "the end of the capture");
            if (wild.IsDead() == wanted) return;
        }
        FAIL() << "the dice never fell that way";
    }
};

TEST_F(CaptureJourney, AMonsterBreaksFreeIsCaughtAndHatchesIntoTheBox) {
    // With four members owned the newcomer does not join the team, which is why the hatch below
    // ends in the Monster Box.
    save.ownedMembers = {"embit", "zephyl", "pebbur", "floret"};
    // A separate list, because UntilToast drops what it has passed and the order of two messages
    // is compared later.
    std::vector<std::string> posted;
    const auto noting = game::GameMessages::Posted.Subscribe([&](const std::string& text) { posted.push_back(text); });
    Enter();
    Press(engine::Key::E);
    UntilToast("No capturable monster nearby");

    Combatant& wild = Wild("ripplet");
    const engine::Entity& visual = *wild.Owner().Child("Visual");
    Capture(wild, false);
    UntilToast("Ripplet broke through the barrier!");
    EXPECT_EQ(The<TamerCombat>().Target(), &wild);
    EXPECT_FALSE(wild.Invulnerable);

    Capture(wild, true);
    UntilToast("Bonded with Ripplet");
    // The quest that the capture finished is told of after the capture's outcome.
    const auto first = [&](std::string_view start) {
        // Gives the index of the first text with this start, or the size of the list if there is
        // none. With five texts and no match it gives 5, so "less than the size" means "has been
        // posted".
        return std::ranges::find_if(posted, [&](const std::string& text) { return text.starts_with(start); }) -
               posted.begin();
    };
    Until([&] { return first("Quest complete: Making bonds") < std::ssize(posted); }, "the finished quest");
    EXPECT_LT(first("Bonded with Ripplet"), first("Quest complete: Making bonds"));
    EXPECT_FALSE(visual.ActiveInHierarchy());
    StandBy("Incubator");
    Look("incubator-prompt");
    Until([&] { return wild.IsTargetable(); }, "the respawn");
    EXPECT_TRUE(visual.ActiveInHierarchy());
    EXPECT_GT(visual.LocalScale().y, .8f);

    Tap("QuickItemBar/Item2");
    UntilToast("Warmth applied: Ripplet hatches in 1");
    // While the player is typing, U must not open the incubator; the same key does so right after.
    engine::Input::SetTyping(true);
    Press(engine::Key::U);
    engine::Input::SetTyping(false);
    EXPECT_FALSE(Sees("Fee 180"));
    Press(engine::Key::U);
    Until("Fee 180");
    Look("incubator");
    Settle();
    Skip(15 * 60);
    UntilToast("Ripplet's egg is ready to hatch!");
    // Read just before the tap, so that the difference checked after the return is the fee of 180
    // alone.
    const int gold = Record().purse.gold;
    Tap("Hatch  -180");
    UntilToast("Ripplet was sent to the Monster Box");
    Until("No captured eggs yet.");
    StandAt({});
    EXPECT_FALSE(Sees("No captured eggs yet."));

    // The answers must be in before the game quits. The test never updates `save`, which still has
    // the opening gold and no stored member, so the values below show what was kept.
    Settle();
    Reenter();
    EXPECT_EQ(Record().purse.gold, gold - 180);
    EXPECT_THAT(Record().storedMembers, testing::ElementsAre("ripplet"));
}

TEST_F(CaptureJourney, BothOutcomesAreAShowThatGivesEverythingBack) {
    Enter();
    Wait(2);
    auto& world = engine::World::Current();
    const float distance = The<game::IsoCameraRig>().Distance();
    std::set<std::string> seen;
    // The effects come and go during the capture, so each frame adds what is present to a set that
    // is judged at the end. Names from the mixer are clip paths, such as "roar". The link counts
    // only while its line is enabled, and the hand only when its weight is fully 1.
    const auto watching = world.At(engine::FramePhase::Layout).Subscribe([&] {
        for (const char* name : {"CapHand", "CapRune", "CapBeam", "CapShatter", "CapEgg", "CaptureRuneEmblem"}) {
            if (world.Find(name)) seen.insert(name);
        }
        for (const engine::Voice& voice : engine::Service<engine::Mixer>().Playing()) seen.insert(voice.clip->Path());
        for (const char* banner : {"Barrier broken!", "Captured!"}) {
            if (Sees(banner)) seen.insert(banner);
        }
        if (const auto* link = world.Find("~CaptureLink"); link && link->Get<engine::LineRenderer>()->Enabled())
            seen.insert("link");
        if (The<game::TamerRaiseHand>().weight == 1.f) seen.insert("raised hand");
        if (engine::Time::Scale() < 1.f) seen.insert("slow motion");
    });

    Combatant& wild = Wild("ripplet");
    Capture(wild, false);
    Capture(wild, true);
    EXPECT_THAT(seen, testing::IsSupersetOf({"raised hand", "CapHand", "CapRune", "CaptureRuneEmblem", "link",
                                             "CapBeam", "slow motion", "windup", "shock", "CapShatter",
                                             "Barrier broken!", "roar", "CapEgg", "Captured!", "perfect"}));
    // Time, exposure and the raised hand must return exactly to their resting values; the camera
    // may be off by a tenth.
    Wait(3);
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_EQ(engine::PostEffects::Current().exposure, 0.f);
    EXPECT_EQ(The<game::TamerRaiseHand>().weight, 0.f);
    EXPECT_NEAR(The<game::IsoCameraRig>().Distance(), distance, .1f);
}

// The search reaches to just short of nine metres; a monster that the tamer aims at may stand at nine, and no further.
TEST_F(CaptureJourney, ACaptureReachesNineMetresAndAsksNothingOfARefusal) {
    Enter();
    auto& combat = The<TamerCombat>();
    Combatant& ripplet = Wild("ripplet");
    const auto aimAt = [&](Combatant& wild, float metres) {
        // With its AI off the monster stays where it is put, so the distance is exact when the
        // capture is tried.
        wild.Owner().Get<game::WildMonsterAI>()->SetEnabled(false);
        wild.Owner().Get<engine::NavAgent>()->Warp(Tamer().Position() + engine::Axis::Right * metres);
        Step();
        combat.SetTarget(&wild);
        combat.CancelApproach();
    };
    const float sp = combat.Pool().Current();

    aimAt(ripplet, 9.5f);
    EXPECT_FALSE(combat.UseCapture());
    UntilToast("Get a little closer");
    EXPECT_NEAR(combat.Pool().Current(), sp, .5f);

    aimAt(ripplet, 9.f);
    // Without a target the capture has to search, and finds nothing at 9 metres. Aimed at again
    // from the same spot, the monster is accepted.
    combat.ClearTarget();
    EXPECT_EQ(combat.FindCaptureTarget(), nullptr);
    combat.SetTarget(&ripplet);
    EXPECT_TRUE(combat.UseCapture());
    EXPECT_NEAR(combat.CaptureCooldownRemaining(), 6.f, .05f);
    // `sp` was read before the refused attempt at 9.5 metres, so a single cost of 25 also shows
    // that the refusal took nothing.
    EXPECT_NEAR(combat.Pool().Current(), sp - 25, .5f);
    Until([&] { return !combat.IsCapturing(); }, "the end of the capture");
    Settle();
}

TEST_F(CaptureJourney, ACaptureThatIsCutShortLetsGo) {
    Enter();
    Combatant& wild = Wild("ripplet");
    BeginCapture(wild, wild.maxHp);
    Until([] { return engine::Time::Scale() < 1; }, "the slow motion");
    // Switches the tamer off in mid-capture. One frame later time must run normally and the
    // monster must be free. The cases below end the capture by a change of scene and by quitting;
    // each enters again and looks the monster up anew.
    Tamer().Owner().SetActive(false);
    Step();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(wild.IsTargetable());
    EXPECT_FALSE(wild.Invulnerable || wild.Owner().Get<game::Capturable>()->BeingCaptured());

    Reenter();
    BeginCapture(Wild("ripplet"), 999);
    Until([] { return engine::Time::Scale() < 1; }, "the slow motion");
    ASSERT_TRUE(engine::Service<engine::Scenes>().LoadNow("Empty"));
    Step();
    EXPECT_EQ(engine::Time::Scale(), 1);

    Reenter();
    BeginCapture(Wild("ripplet"), 999);
    Wait(1);
    Quit();
}

TEST_F(CaptureJourney, ACaptureWhoseSceneEndsStillGivesItsEgg) {
    save.tamer.level = 10;
    Enter();
    // Chance may refuse the catch, so there are up to five tries, each with the scene replaced
    // straight after the capture begins. The loop stops at the first counted capture, so exactly
    // one egg must exist.
    for (int tries = 0; tries < 5 && Record().stats.captures == 0; ++tries) {
        BeginCapture(Wild("ripplet"), 1);
        ASSERT_TRUE(engine::Service<engine::Scenes>().LoadNow("Field"));
        Wait(1);
        Settle();
    }
    EXPECT_EQ(Record().eggs.size(), 1u);
}

TEST_F(CaptureJourney, APartnerBoughtWhileItsEggWaitsFightsAndIsRevivedByTheHatch) {
    // The partner and the egg are of the same species. No time is skipped, so the third quick item
    // hatches the egg before its 30 minutes are over.
    save.ownedMembers = {"ripplet"};
    GiveEgg("ripplet");
    Enter();
    Partner().Kill();
    Tap("QuickItemBar/Item3");
    UntilToast("Ripplet hatched");
    Wait(1);
    EXPECT_EQ(Partner().Hp01(), 1.f);
    Settle();
}

TEST_F(CaptureJourney, AnEggThatCannotHatchCostsNothing) {
    Enter();
    auto& hatchery = The<HatcheryController>();
    Settle();
    hatchery.LayCapturedEgg("no \"such\" monster", 1);
    EXPECT_FALSE(The<ItemUseService>().Use("hatch_catalyst"));
    Skip(31 * 60);
    // Empty until the callback runs, so comparing with false tells a refusal from no answer.
    // Nothing steps in between, so the answer must come within the call.
    std::optional<bool> hatched;
    hatchery.HatchAtIncubator("no \"such\" monster", [&](bool outcome) { hatched = outcome; });
    EXPECT_EQ(hatched, false);
    EXPECT_EQ(Record().purse.gold, 1000);
    Record().eggs.clear();
}

TEST_F(CaptureJourney, AHatchMayBeAnsweredAfterItsSceneHasEnded) {
    GiveEgg("ripplet");
    Enter();
    Skip(31 * 60);
    StandBy("Incubator");
    Tap("1 egg ready to hatch");
    // The trouble is announced before the server stops. The hatch is then asked for while nobody
    // answers, its scene is replaced, and only the restarted server can bring the toast.
    ExpectTrouble("cannot be reached");
    Server().Stop();
    Tap("Hatch  -180");
    ASSERT_TRUE(engine::Service<engine::Scenes>().LoadNow("Field"));
    Server().Restart();
    UntilToast("Ripplet hatched and joined your team!");
    Settle();
}

TEST_F(CaptureJourney, TheIncubatorListsEveryCapturedEggAndAsksForWhatAHatchLacks) {
    // 250 coins cover the fee of 180 for a level 4 egg but not the 300 for the level 10 one. With
    // no duration, that last egg is ready at once while the other two still wait.
    save.purse.gold = 250;
    for (const char* species : {"floret", "zephyl", "ripplet"}) GiveEgg(species);
    save.eggs.back()->level = 10;
    save.eggs.back()->durationTicks = 0;
    Enter();
    StandBy("Incubator");
    EXPECT_TRUE(Sees("Press U or click to use the incubator  ·  1 egg ready to hatch"));
    Press(engine::Key::U);
    // A ready egg that costs too much shows "Need", while one still incubating shows "Fee"; a
    // ready and affordable one shows "Hatch" in the tests above.
    Until("Need 300");
    EXPECT_TRUE(Sees("Ripplet's egg   Lv 10"));
    EXPECT_TRUE(Sees("Ready to hatch"));
    EXPECT_TRUE(Sees("Fee 180"));
    Look("incubator-need");
    Tap("Need 300");
    UntilToast("Not enough coins. Hatching costs 300 coins");

    StandAt({});
    EXPECT_FALSE(Sees("Need 300"));
    StandBy("Incubator");
    EXPECT_FALSE(Sees("Need 300")) << "It does not open again by itself";
    Skip(31 * 60);
    Until("3 eggs ready to hatch");
    Settle();
}

class IncubatorOnScreen : public CaptureJourney, public OnEachScreen {};

TEST_P(IncubatorOnScreen, ItsPromptAndTheHudKeepApartAtTheSmallestAndTheLargestUiSize) {
    // The size must be set before Enter, since the game starts with these options.
    options.size = GetParam();
    Enter();
    StandBy("Incubator");
    ExpectClearOfThePrompt();
}

INSTANTIATE_TEST_SUITE_P(On, IncubatorOnScreen, OnEachScreen::Screens(), OnEachScreen::Name);

}  // namespace
}  // namespace test
