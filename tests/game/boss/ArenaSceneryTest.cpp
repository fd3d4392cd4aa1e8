/*
 * Builds the boss circle's stonework, floor and effects and checks their geometry and their life
 * cycle. The geometry tests read corners straight from the meshes, for each arena configuration
 * where it matters. The effect tests ignite, surge, reset or end a fight on one dressing and look
 * for the children it adds to the circle entity.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/ContentTest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Template.h"
#include "engine/platform/Log.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/boss/arena/BossArena.h"
#include "game/boss/scenery/ArenaStonework.h"
#include "game/boss/scenery/BossArenaDressing.h"
#include "game/boss/scenery/MeshBuild.h"

namespace game {
namespace {

using ArenaSceneryTest = test::ContentTest;

TEST_F(ArenaSceneryTest, TheStoneLeavesTheFloorClearAndStaysLowBeforeTheCamera) {
    for (const BossArenaConfig& cfg : BossArena::Configs) {
        const ArenaStonework stonework(cfg);
        EXPECT_EQ(stonework.crystalHome.size(), 10u);
        const std::vector<Vec3> corners = stonework.stone.ToMesh()->positions;
        // A second build from the same configuration must give identical corners, so the stone may
        // not depend on unseeded chance.
        EXPECT_EQ(corners, ArenaStonework(cfg).stone.ToMesh()->positions);
        for (const Vec3& corner : corners) {
            ASSERT_GT(engine::FlatDistance(corner, {}), cfg.arenaRadius - .5f);
            // Corners more than 105 degrees away from the fight's yaw lie on the camera's side and
            // have to stay below 4.5.
            if (std::abs(engine::DeltaAngle(engine::YawOf(corner), cfg.fightYaw)) > 105.f) ASSERT_LT(corner.y, 4.5f);
        }
    }
}

TEST_F(ArenaSceneryTest, TheFloorsRimIsChippedAndKeepsInsideItsPicture) {
    for (const BossArenaConfig& cfg : BossArena::Configs) {
        Entity& circle = Entity::Create("Circle");
        circle.Add<BossArenaDressing>(cfg);
        const engine::Mesh& floor = *circle.Child("Floor")->Get<engine::MeshRenderer>()->mesh;
        const float radius = cfg.arenaRadius + .9f;
        std::set<float> reaches;
        // Corner 0 is not part of the rim, so the loop starts at 1.
        for (std::size_t rim = 1; rim < floor.positions.size(); ++rim) {
            const float reach = engine::FlatDistance(floor.positions[rim], {}) / radius;
            EXPECT_GE(reach, .955f - 1e-4f);
            EXPECT_LE(reach, 1.f + 1e-4f);
            // Twice the distance from the picture's middle is 1 at its edge. A full reach of 1
            // maps to 13.9 / 14, about 0.993, so the rim never samples past the picture.
            EXPECT_NEAR(2.f * glm::distance(floor.uvs[rim], Vec2(.5f)), reach * 13.9f / 14.f, 1e-4f);
            reaches.insert(reach);
        }
        // The set drops equal reaches, so a plain round rim would leave far too few.
        EXPECT_GT(reaches.size(), 36u);
    }
}

TEST_F(ArenaSceneryTest, TethersComeOnceAFightAndGoWithAWipe) {
    Entity& circle = Entity::Create("Circle");
    auto& dressing = circle.Add<BossArenaDressing>(BossArena::Configs[0]);
    // Asks for tethers and tells whether any hang on the circle 0.2 s later.
    const auto surges = [&] {
        dressing.Surge(circle);
        StepFor(.2);
        return circle.Child("Tethers") != nullptr;
    };
    dressing.Ignite(0.f);
    EXPECT_TRUE(surges());
    // After 3 s the first tethers are gone, so a child found now could only come from the second
    // call, which must do nothing in the same fight.
    StepFor(3);
    EXPECT_FALSE(surges());

    dressing.ResetToIdle();
    dressing.Ignite(0.f);
    EXPECT_TRUE(surges());
    // The tethers are just 0.2 s old here, so the reset itself has to remove them, and without a
    // new ignition none may return.
    dressing.ResetToIdle();
    EXPECT_FALSE(surges());

    dressing.Victory();
    EXPECT_FALSE(surges());
    EXPECT_FALSE(circle.Child("SigilInner")->Get<engine::Renderer>()->ActiveAndEnabled());
}

TEST_F(ArenaSceneryTest, WithoutItsMaterialsTheCircleStaysEmptyAndSaysSo) {
    // Unmounting alone would leave materials that are already loaded within reach, so the unused
    // ones are released as well.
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

    // Each later call still has to cope with a circle that was never built.
    dressing.Ignite(0.f);
    dressing.Surge(circle);
    StepFor(1);
    dressing.Victory();
    StepFor(1);
    EXPECT_TRUE(circle.Children().empty());
}

// Gates every 30 degrees leave no column standing, and so no crystal.
TEST_F(ArenaSceneryTest, WithoutCrystalsOrOnceItsBossIsGoneTheCircleKeepsOnGlowing) {
    BossArenaConfig cfg = BossArena::Configs[0];
    cfg.gateAngles.clear();
    for (float gate = 0.f; gate < 360.f; gate += 30.f) cfg.gateAngles.push_back(gate);
    ASSERT_TRUE(ArenaStonework(cfg).crystalHome.empty());
    Entity& circle = Entity::Create("Circle");
    auto& dressing = circle.Add<BossArenaDressing>(cfg);
    dressing.Ignite(0.f);
    StepFor(1);

    Entity& boss = Entity::Create("Boss");
    // The tethers reach for the boss here, so they have to notice that their target is destroyed.
    dressing.Surge(boss);
    StepFor(.2);
    EXPECT_TRUE(circle.Child("Tethers"));
    boss.Destroy();
    StepFor(.2);
    EXPECT_FALSE(circle.Child("Tethers"));
}

TEST_F(ArenaSceneryTest, ABrokenShaftIsDishedBelowItsJaggedRimAndAFlatStripStaysMapped) {
    engine::RandomStream random(1);
    MeshBuild stone(&random);
    const float jag[] = {.4f, 0.f};
    stone.Add({.base = {}, .bottomRadius = 1.f, .topRadius = 1.f, .height = 2.f, .jag = jag});
    int middles = 0;
    for (const Vec3& corner : stone.ToMesh()->positions) {
        if (engine::FlatDistance(corner, {}) > 1e-4f) continue;
        // The shaft is 2 high, the jags of 0.4 and 0 average 0.2, and the dish lies 0.15 below
        // that: 2.05.
        EXPECT_NEAR(corner.y, 2.f + .2f - .15f, 1e-4f);
        ++middles;
    }
    // Each side of the prism brings its own corner in the middle.
    EXPECT_EQ(middles, MeshBuild::PrismSides);

    MeshBuild band;
    // With no height the side faces have no area, and scaling their mapping by size could divide
    // by zero.
    band.Box({}, engine::NoRotation, {1.f, 0.f, 1.f});
    for (const Vec2& uv : band.ToMesh()->uvs) ASSERT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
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
