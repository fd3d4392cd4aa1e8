/*
 * Plays the capture show as a coroutine on the tamer's raised hand and checks what it does to the
 * whole game: time scale, exposure, banner and link line. A charge comes first and an outcome,
 * success or failure, follows it, possibly late or after the monster is gone. However the show
 * ends, the global state has to return to normal. The emblem and the link line are also tested by
 * themselves, with no charge running.
 */
#include "game/presentation/effects/capture/CaptureShow.h"

#include "engine/ContentTest.h"
#include "engine/assets/Scenes.h"
#include "engine/render/PostVolume.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "game/field/combat/Combatant.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "game/presentation/effects/VfxHub.h"
#include "game/presentation/effects/capture/CaptureRuneEmblem.h"
#include "game/presentation/effects/capture/CaptureScreenFx.h"
#include "game/presentation/effects/toolkit/VfxPalette.h"

namespace game {
namespace {

// Each test starts 1.5 s into a charge against a Flora monster, while the charge still slows time
// to .45. The members are declared below the constructor but are initialised before its body, so
// hand and wild exist when the charge begins.
class CaptureShowTest : public test::ContentTest {
protected:
    CaptureShowTest() {
        VfxHub::Boot();
        wild.element = Element::Flora;
        // The coroutine belongs to the hand and not to the monster, which lets an outcome run on
        // after the monster is destroyed.
        hand.Run(CaptureShow::Charge(hand, wild, wild.Owner().CreateChild("Visual"), {}));
        StepFor(1.5);
    }

    void ExpectAllBackToNormal() {
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_EQ(engine::PostEffects::Current().exposure, 0.f);
        // The line renderer is looked up and used without a null check: its entity has to survive,
        // even a scene load, and be merely switched off.
        EXPECT_FALSE(world.Find<engine::LineRenderer>()->Enabled());
    }

    TamerRaiseHand& hand = Entity::Create("Tamer").Add<TamerRaiseHand>();
    Combatant& wild = Entity::Create("Wild").Add<Combatant>();
};

TEST_F(CaptureShowTest, TheEndOfSlowMotionLeavesAPauseInForce) {
    EXPECT_EQ(Time::Scale(), .45f);
    Time::SetPaused(true);
    StepFor(2);
    // The pause and the scale are separate: the slow motion may put the scale back to 1, yet the
    // delta must stay 0 until the pause itself is lifted.
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_EQ(Time::Delta(), 0.f);
    Time::SetPaused(false);
}

TEST_F(CaptureShowTest, ASceneLoadEndsIt) {
    ASSERT_TRUE(Service<engine::Scenes>().LoadNow("Empty"));
    StepFor(.5);
    ExpectAllBackToNormal();
}

TEST_F(CaptureShowTest, ALateOutcomeSparesEffectsThatOthersNowUseAndOutlastsTheMonster) {
    // After 10 s the effects of the charge have run out, so the next spawn under the same key may
    // be given an instance that the charge used. The late outcome must not release it through an
    // old handle.
    StepFor(10);
    const VfxHandle another = VfxHub::Instance()->Spawn("caprune:Flora", {});
    hand.Run(CaptureShow::Fail(hand, wild));
    // The monster goes right after the failure begins, so the rest of that coroutine runs without
    // it.
    wild.Owner().Destroy();
    StepFor(3.2);
    EXPECT_TRUE(another);
    EXPECT_EQ(hand.weight, 0.f);
    EXPECT_FALSE(world.Find("~CaptureBanner"));
    ExpectAllBackToNormal();
}

TEST_F(CaptureShowTest, TheOutcomeIsBannedInBothLanguagesAndSlowsTheWorldForAMoment) {
    StepFor(2);
    // The slow motion of the charge has to be over first, or the .4 below could not be credited to
    // the outcome alone.
    ASSERT_EQ(Time::Scale(), 1.f);
    // The banner is looked up anew on each call, because it is destroyed and made again between
    // the outcomes. A missing banner or line gives null, so the tests can also ask for absence.
    const auto banner = [&](std::string_view line) -> const engine::Text* {
        const Entity* lines = world.Find("~CaptureBanner");
        const Entity* text = lines ? lines->Descendant(line) : nullptr;
        return text ? text->Get<engine::Text>() : nullptr;
    };

    Loc::Set(core::Language::English);
    hand.Run(CaptureShow::Success(hand, wild, "Sproutle"));
    // No step lies between, so the success must slow the world before its coroutine first waits.
    EXPECT_FLOAT_EQ(Time::Scale(), .4f);
    ASSERT_TRUE(banner("title") && banner("sub"));
    EXPECT_EQ(banner("title")->GetText(), "Captured!");
    EXPECT_EQ(banner("sub")->GetText(), "Bonded with Sproutle");
    EXPECT_EQ(banner("title")->color, VfxPalette::Gold);
    StepFor(.45);
    EXPECT_EQ(Time::Scale(), 1.f);
    StepFor(3);
    EXPECT_FALSE(world.Find("~CaptureBanner"));

    Loc::Set(core::Language::Thai);
    hand.Run(CaptureShow::Fail(hand, wild));
    // The failure is looked at .9 s in, when its own slow motion of .3 is in force. Its banner has
    // a title but no second line.
    StepFor(.9);
    EXPECT_FLOAT_EQ(Time::Scale(), .3f);
    ASSERT_TRUE(banner("title"));
    EXPECT_FALSE(banner("sub"));
    EXPECT_EQ(banner("title")->GetText(), "บาเรียแตก!");
    EXPECT_EQ(banner("title")->color, (Color{1.f, .55f, .35f}));
    StepFor(3);
    ExpectAllBackToNormal();
}

class CaptureEmblemTest : public test::ContentTest {
protected:
    TamerRaiseHand& hand = Entity::Create("Tamer").Add<TamerRaiseHand>();
};

TEST_F(CaptureEmblemTest, TheRuneGrowsOverTheHandThenFliesIntoTheMonsterAndBursts) {
    // These elements have no emblem, and Show answers with an empty reference instead of a neutral
    // rune.
    for (const Element element : {Element::None, Element::Ice, Element::Light})
        EXPECT_FALSE(CaptureRuneEmblem::Show(element, hand));
    // Two emblems live side by side over one hand: the second must not replace the first, which is
    // never released and is used at the end to test the time limit.
    const Ref<CaptureRuneEmblem> lost = CaptureRuneEmblem::Show(Element::Water, hand);
    const Ref<CaptureRuneEmblem> emblem = CaptureRuneEmblem::Show(Element::Fire, hand);
    ASSERT_TRUE(emblem && lost);
    const Entity& rune = emblem->Owner();
    EXPECT_EQ(rune.LocalScale(), Vec3(0.f));
    // The hand is at a height of 1.9 and the rune floats .55 above it, at 2.45.
    EXPECT_FLOAT_EQ(rune.Position().y, 1.9f + .55f);

    StepFor(.35);
    // Fully grown, the rune pulses by 5 % around .62: at .35 s the sine of 2.1 is .863, which
    // gives about .647.
    EXPECT_NEAR(rune.LocalScale().x, .62f * (1.f + .05f * std::sin(6.f * .35f)), .01f);
    const Vec3 monster{3.f, 1.f, 0.f};
    emblem->Release(monster);
    // A second release must be ignored, or the rune would turn towards (9, 9, 9) and miss the
    // monster.
    emblem->Release({9.f, 9.f, 9.f});
    StepFor(.35);
    EXPECT_LT(glm::distance(rune.Position(), monster), .01f);
    StepFor(.15);
    // The flight took .35 s and the burst is now half done: the scale is .62 * 1.45 = .899 and the
    // alpha is down to .5. Another .2 s takes it past its end.
    EXPECT_NEAR(rune.LocalScale().x, .62f * (.7f + 1.5f * .5f), .03f);
    EXPECT_NEAR(rune.Get<engine::SpriteRenderer>()->color.a, .5f, .06f);
    StepFor(.2);
    EXPECT_FALSE(emblem);
    EXPECT_TRUE(lost);
    StepFor(7.);
    EXPECT_FALSE(lost) << "one that is never sent off goes by itself";
}

TEST_F(CaptureEmblemTest, TheLinkArcsFromTheHandToAboveTheMonster) {
    Entity& monster = Entity::Create("Wild");
    monster.SetPosition({4.f, 0.f, 0.f});
    CaptureScreenFx::StartLink(hand, monster, Color::White);
    Step();
    const auto& line = *world.Find<engine::LineRenderer>();
    ASSERT_TRUE(line.Enabled());
    ASSERT_EQ(line.points.size(), 28);
    EXPECT_LT(glm::distance(line.points.front(), hand.HandPosition()), 1e-4f);
    EXPECT_LT(glm::distance(line.points.back(), Vec3(4.f, .9f, 0.f)), 1e-4f);
    // Point 14 of 28 is close to the middle, where a straight line would be at 1.4. The arc has to
    // pass above 1.8.
    EXPECT_GT(line.points[14].y, (1.9f + .9f) / 2.f + .4f) << "it bows upwards";
    EXPECT_FLOAT_EQ(line.widthAlong.At(.5f), .2f);
    EXPECT_EQ(line.capVertices, 4);

    // DestroyNow takes effect at once, so the next step already meets a missing target. The line
    // is then disabled but not removed, which keeps the reference to it valid.
    monster.DestroyNow();
    Step();
    EXPECT_FALSE(line.Enabled());
    CaptureScreenFx::Clear();
}

}  // namespace
}  // namespace game
