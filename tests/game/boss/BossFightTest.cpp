#include <gmock/gmock.h>

#include "core/growth/TamerProgress.h"
#include "engine/ContentTest.h"
#include "game/boss/arena/BossClaim.h"
#include "game/boss/fight/BossCutscene.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using BossFightTest = test::ContentTest;

TEST_F(BossFightTest, AWinIsPaidInASceneThatLevelsNobodyUp) {
    auto& session = Entity::Create("Save").Add<SaveSession>();
    BossClaim::ClaimReward("sperm_cell", 120.f);
    Step(2);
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

}  // namespace
}  // namespace game
