/*
 * Steps a test world through the end of a boss fight: a claimed reward has to reach the save
 * session, and a cutscene has to clear itself away when it is over. The title card is checked
 * apart from the clock, because ShowAt takes the time as an argument and can be asked for one
 * moment after another.
 */
#include <gmock/gmock.h>

#include "core/growth/TamerProgress.h"
#include "engine/ContentTest.h"
#include "engine/ui/UiRect.h"
#include "game/boss/arena/BossClaim.h"
#include "game/boss/fight/BossCutscene.h"
#include "game/boss/fight/BossTitleCard.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using BossFightTest = test::ContentTest;

TEST_F(BossFightTest, AWinIsPaidInASceneThatLevelsNobodyUp) {
    auto& session = Entity::Create("Save").Add<SaveSession>();
    BossClaim::ClaimReward("sperm_cell", 120.f);
    Step(2);
    // The same 3000 experience goes through the core rules on a fresh tamer, so a change to the
    // level curve changes both sides alike.
    core::TamerProgress expected;
    expected.AddExp(3000);
    EXPECT_EQ(session.Data.tamer.level, expected.level);
    EXPECT_EQ(session.Data.tamer.exp, expected.exp);
    EXPECT_EQ(session.Data.purse.gold, 6000);
}

TEST_F(BossFightTest, ACutsceneRunsItsCourseWithoutACameraBrain) {
    Entity& boss = Entity::Create("Boss");
    BossCutscene::Play(boss, 3.4f, {.title = "Giant"});
    EXPECT_TRUE(BossCutscene::Playing());
    StepFor(7);
    EXPECT_FALSE(BossCutscene::Playing());
    EXPECT_EQ(world.Find("~BossCutscene"), nullptr);
}

TEST_F(BossFightTest, TheLetterboxTheTitleAndTheHintComeAndGoOnTheirCues) {
    // The values between the cues fix the easing as well. The title fades out evenly from 4.35 to
    // 4.8 s, so at 4.7 s it is at 1 - .35 / .45 = .2222. The bars leave along a smoothstep from
    // 4.5 to 4.9 s: at 4.8 s that is .84375 of the way, and 130 * .15625 = 20.31.
    const struct {
        float t, bars, title, hint;
    } cues[] = {
        {.25f, 65.f, 0.f, 0.f},     {.5f, 130.f, 0.f, 0.f},     {.95f, 130.f, 0.f, .425f}, {1.1f, 130.f, 0.f, .85f},
        {2.35f, 130.f, 0.f, .85f},  {2.525f, 130.f, .5f, .85f}, {2.7f, 130.f, 1.f, .85f},  {4.35f, 130.f, 1.f, .85f},
        {4.575f, 118.f, .5f, .85f}, {4.7f, 65.f, .2222f, .85f}, {4.8f, 20.31f, 0.f, .85f}, {4.9f, 0.f, 0.f, .85f},
    };
    Entity& scene = Entity::Create("Cutscene");
    const BossTitleCard card(scene, {.title = "Giant", .subtitle = "Of the circle", .level = "Lv 50"});
    Entity& title = *scene.Descendant("Title");
    for (const auto& cue : cues) {
        SCOPED_TRACE(cue.t);
        card.ShowAt(cue.t);
        for (const char* bar : {"BarTop", "BarBottom"})
            EXPECT_NEAR(engine::UiRect::Of(*scene.Descendant(bar)).Size().y, cue.bars, .1f);
        EXPECT_NEAR(title.Get<engine::CanvasGroup>()->alpha, cue.title, 1e-3f);
        EXPECT_NEAR(scene.Descendant("Skip")->Get<engine::CanvasGroup>()->alpha, cue.hint, 1e-3f);
    }
    // It settles from 108 % over 0.6 s.
    card.ShowAt(2.35f);
    // The last cue was 4.9 s, so this call goes back in time: the scale must follow from the time
    // given, not from earlier calls.
    EXPECT_NEAR(title.LocalScale().x, 1.08f, 1e-4f);
    card.ShowAt(2.95f);
    EXPECT_NEAR(title.LocalScale().x, 1.f, 1e-4f);
}

}  // namespace
}  // namespace game
