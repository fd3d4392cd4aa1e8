#include <gmock/gmock.h>

#include "engine/ContentTest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Template.h"
#include "engine/platform/Log.h"
#include "game/boss/arena/BossArena.h"
#include "game/boss/scenery/ArenaStonework.h"
#include "game/boss/scenery/BossArenaDressing.h"

namespace game {
namespace {

using ArenaSceneryTest = test::ContentTest;

TEST_F(ArenaSceneryTest, TheStoneLeavesTheFloorClearAndStaysLowBeforeTheCamera) {
    for (const BossArenaConfig& cfg : BossArena::Configs) {
        const ArenaStonework stonework(cfg);
        EXPECT_EQ(stonework.crystalHome.size(), 10u);
        const std::vector<Vec3> corners = stonework.stone.ToMesh()->positions;
        EXPECT_EQ(corners, ArenaStonework(cfg).stone.ToMesh()->positions);
        for (const Vec3& corner : corners) {
            ASSERT_GT(engine::FlatDistance(corner, {}), cfg.arenaRadius - .5f);
            if (std::abs(engine::DeltaAngle(engine::YawOf(corner), cfg.fightYaw)) > 105.f) ASSERT_LT(corner.y, 4.5f);
        }
    }
}

TEST_F(ArenaSceneryTest, TethersComeOnceAFightAndGoWithAWipe) {
    Entity& circle = Entity::Create("Circle");
    auto& dressing = circle.Add<BossArenaDressing>(BossArena::Configs[0]);
    const auto surges = [&] {
        dressing.Surge(circle);
        StepFor(.2);
        return circle.Child("Tethers") != nullptr;
    };
    dressing.Ignite(0.f);
    EXPECT_TRUE(surges());
    StepFor(3);
    EXPECT_FALSE(surges());

    dressing.ResetToIdle();
    dressing.Ignite(0.f);
    EXPECT_TRUE(surges());
    dressing.ResetToIdle();
    EXPECT_FALSE(surges());

    dressing.Victory();
    EXPECT_FALSE(surges());
    EXPECT_FALSE(circle.Child("SigilInner")->Get<engine::Renderer>()->ActiveAndEnabled());
}

TEST_F(ArenaSceneryTest, WithoutItsMaterialsTheCircleStaysEmptyAndSaysSo) {
    engine::ContentFiles::Unmount(base::ContentFolder() / "baked");
    engine::Assets::ReleaseUnused();
    std::vector<std::string> warnings;
    const engine::Log::Listener listener([&](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Warning) warnings.emplace_back(line);
    });
    Entity& circle = Entity::Create("Circle");
    auto& dressing = circle.Add<BossArenaDressing>(BossArena::Configs[0]);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("arena materials missing")));
    EXPECT_TRUE(circle.Children().empty());

    dressing.Ignite(0.f);
    dressing.Surge(circle);
    StepFor(1);
    dressing.Victory();
    StepFor(1);
    EXPECT_TRUE(circle.Children().empty());
}

// A bone of another name would only stand still.
TEST_F(ArenaSceneryTest, TheGiantHasEveryBoneThatIsPosed) {
    const Entity& giant = Assets::Find<engine::Template>("Boss/SpermCellBoss")->Instantiate();
    for (const char* bone :
         {"Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "UpperArm.R", "LowerArm.L", "LowerArm.R",
          "UpperLeg.L", "UpperLeg.R", "LowerLeg.L", "LowerLeg.R", "HairA.6", "HairB.4"})
        EXPECT_TRUE(giant.Descendant(bone)) << bone;
}

}  // namespace
}  // namespace game
