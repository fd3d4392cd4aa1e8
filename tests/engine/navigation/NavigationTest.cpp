/*
 * Checks path finding and agent movement on meshes baked from small scenes of boxes or hills. A
 * test places its colliders, bakes them into a surface, then steers agents by destination, by
 * direct moves or by moving their entities. Most walks go through a helper that steps the world
 * and checks the position after each frame, so a brief cut through a wall or another agent also
 * fails.
 */
#include "engine/navigation/Navigation.h"

#include "engine/WorldTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/terrain/Terrain.h"

namespace engine {
namespace {

class NavigationTest : public test::WorldTest {
protected:
    static void Box(const Vec3& center, const Vec3& size) {
        auto& box = Entity::Create("Box").Add<BoxCollider>();
        box.center = center;
        box.size = size;
    }

    /// Rolling hills with a tree every ten metres.
    static Terrain& Hills(float size) {
        const auto land = std::make_shared<Land>();
        // The reference is bound to the land's own field, so the heights written below land there.
        HeightField& field = land->ground.field = HeightField::Level(size, static_cast<int>(size));
        for (int i = 0; i < std::ssize(field.heights); ++i) {
            const Vec3 corner = field.Corner(i);
            field.heights[i] = 2 * std::sin(corner.x / 5) * std::cos(corner.z / 7);
            // Corners at 5, 15, 25 and so on in both directions get a trunk. The corner is read
            // again for it, now with its new height, so the trunk stands on the hill.
            if (Repeat(corner.x, 10) == 5 && Repeat(corner.z, 10) == 5)
                land->ground.trunks.push_back({field.Corner(i), .6f, 3});
        }
        Entity& entity = Entity::CreateHeld("Hills");
        auto& terrain = entity.Add<Terrain>();
        // The land is set while the entity is still held, before Release lets it go.
        terrain.land = land;
        entity.Release();
        return terrain;
    }

    /// A floor of 40 m with a wall across z = 0 from x = -10 to 10.
    void WalledYard() {
        // Centred half a metre down and one metre thick, so the top of the floor is at y = 0.
        Box({0, -.5, 0}, {40, 1, 40});
        Box({0, 1.5, 0}, {20, 3, 1});
        Bake();
    }

    // Takes in what the scene holds at this moment, so boxes must be placed before it; later ones
    // are not in the mesh.
    void Bake() {
        Entity::Create("Navigation").Add<NavSurface>(BuildNavMesh(NavGeometry::Gather(world.SceneRoots())).value());
    }

    static NavAgent& Agent(const Vec3& position) {
        Entity& entity = Entity::Create("Agent");
        // Placed before the agent is added, so that it starts out from here.
        entity.SetPosition(position);
        return entity.Add<NavAgent>();
    }

    /// Steps until the path ends, and calls `check` with the position after every frame.
    void Walk(NavAgent& agent, const Vec3& goal, const std::function<void(const Vec3&)>& check = [](const Vec3&) {}) {
        ASSERT_TRUE(agent.SetDestination(goal));
        // The limit is 100 s of walking, so a stuck agent fails the test instead of hanging it.
        // The first failed check ends the walk too.
        for (int frame = 0; agent.HasPath() && frame < 6000 && !HasFailure(); ++frame) {
            Step();
            check(agent.Owner().Position());
        }
        EXPECT_FALSE(agent.HasPath());
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallTurnsAndStops) {
    WalledYard();
    NavAgent& agent = Agent({0, 1, -5});
    EXPECT_NEAR(agent.Owner().Position().y, 0.f, .01f);
    agent.angularSpeed = 720;
    agent.SetDestination({0, 0, 5});
    // The goal is 10 m away through the wall. Round its end the way is two slants of a little over
    // 11 m and about 2 m past the end.
    EXPECT_NEAR(agent.RemainingDistance(), 24.7f, 1.f);
    EXPECT_FALSE(Navigation::IsStraightWay({0, 0, -5}, {0, 0, 5}));
    EXPECT_TRUE(Navigation::IsStraightWay({0, 0, -5}, {18, 0, -3}));

    StepFor(1);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, .05f);
    EXPECT_LT(AngleBetween(agent.Owner().Forward(), agent.Velocity()), 2.f);

    // Stopping keeps the path, unlike reaching the goal, so the walk can go on later.
    agent.stopped = true;
    StepFor(1);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_TRUE(agent.HasPath());

    agent.stopped = false;
    Walk(agent, {0, 0, 5});
    StepFor(.5);
    EXPECT_LT(glm::distance(agent.Owner().Position(), Vec3(0, 0, 5)), .1f);
}

TEST_F(NavigationTest, MoveShowsAtOnceSlidesAlongEdgesAndCountsAsVelocity) {
    WalledYard();
    NavAgent& agent = Agent({0, 0, -3});
    // Unhindered this would end beyond the wall, at z = 1. The agent halts about its own radius
    // short of the face at z = -0.5 but still makes the full metre sideways, and no step is needed
    // to see it.
    agent.Move({1, 0, 4});
    EXPECT_NEAR(agent.Owner().Position().x, 1.f, .1f);
    EXPECT_NEAR(agent.Owner().Position().z, -1.1f, .3f);

    Step();
    // A sixtieth of 4 m within one frame reads as 4 m/s.
    agent.Move(Vec3(0, 0, -4) * static_cast<float>(FrameSeconds));
    Step();
    EXPECT_NEAR(agent.Velocity().z, -4.f, .01f);
}

// The agent is made before there is a mesh and joins it once one is baked.
TEST_F(NavigationTest, AnAgentFollowsItsEntityOnAndOffTheMesh) {
    NavAgent& agent = Agent({5, 0, 5});
    EXPECT_FALSE(agent.OnMesh());
    WalledYard();
    EXPECT_TRUE(agent.OnMesh());

    // The warp reports failure but still moves the entity. Off the mesh, the agent then refuses
    // destinations and ignores moves.
    EXPECT_FALSE(agent.Warp({100, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    agent.Move({1, 0, 0});
    EXPECT_EQ(agent.Owner().Position(), Vec3(100, 0, 0));

    // Moving the entity back is enough to put the agent on the mesh again, without a step.
    agent.Owner().SetPosition({-5, 0, -5});
    EXPECT_TRUE(agent.SetDestination({5, 0, 5}));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.OnMesh());
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, SamplingMeasuresInThreeDimensionsAndSkipsRoofsAndInsides) {
    Box({10, 2, 10}, {8, 4, 8});
    WalledYard();
    // The floor is 1.9 m below the first point and 2.1 m below the second, so only the first is
    // within 2 m. Measured flat, both would be.
    EXPECT_TRUE(Navigation::Sample({-5, 1.9, 5}, 2));
    EXPECT_FALSE(Navigation::Sample({-5, 2.1, 5}, 2));
    // The block fills x and z from 6 to 14, up to y = 4. Neither its roof nor the floor under it
    // counts, and from its middle the open floor is more than 3 m away.
    EXPECT_FALSE(Navigation::Sample({10, 4, 10}, 3));
    EXPECT_FALSE(Navigation::Sample({10, 0, 10}, 3));
    // One metre inside the block's edge at z = 6, the nearest floor lies outside it, by about an
    // agent's radius more.
    EXPECT_NEAR(Navigation::Sample({10, 0, 7}, 3).value().z, 5.4f, .3f);
}

TEST_F(NavigationTest, AChaserCatchesAQuarryThatRunsRoundTheWall) {
    WalledYard();
    NavAgent &quarry = Agent({0, 0, -3}), &chaser = Agent({-4, 0, -3});
    quarry.speed = 6;
    quarry.SetDestination({-3, 0, 2});
    // A new destination on each of the 720 frames must not keep the chaser from getting on.
    for (int frame = 0; frame < 720; ++frame, Step()) chaser.SetDestination(quarry.Owner().Position());
    EXPECT_LT(FlatDistance(quarry.Owner().Position(), {-3, 0, 2}), .2f) << "one who stands is not shoved";
    EXPECT_NEAR(FlatDistance(chaser.Owner().Position(), quarry.Owner().Position()), .8f, .2f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndTheLesserGivesWay) {
    WalledYard();
    NavAgent &lord = Agent({-6, 0, 8}), &servant = Agent({6, 0, 8});
    // A higher number is a lower rank: the servant steps aside while the lord keeps to his line at
    // z = 8.
    servant.avoidancePriority = 60;
    lord.SetDestination({6, 0, 8});
    Walk(servant, {-6, 0, 8}, [&](const Vec3& position) {
        EXPECT_GT(glm::distance(position, lord.Owner().Position()), .55f);
        EXPECT_NEAR(lord.Owner().Position().z, 8.f, .01f);
    });
}

TEST_F(NavigationTest, AnAgentSqueezesPastOneWhoStandsAtAWallsEnd) {
    WalledYard();
    NavAgent &lord = Agent({}), &servant = Agent({});
    servant.avoidancePriority = 60;
    // The way from one side to the other leads round the wall's end at x = 10, just where the lord
    // stands in each of these places. Both agents are reused and warped for each try.
    for (const float x : {10.4f, 10.6f, 10.8f, 11.f}) {
        for (const float z : {-1.f, 0.f, 1.f}) {
            SCOPED_TRACE(fmt::format("standing at {}, {}", x, z));
            lord.Warp({x, 0, z});
            servant.Warp({7, 0, -3});
            Walk(servant, {7, 0, 3});
            EXPECT_LT(FlatDistance(servant.Owner().Position(), {7, 0, 3}), .1f);
        }
    }
}

TEST_F(NavigationTest, AnObstacleCarvesUnderAWalkerAndLeavesNoTrace) {
    WalledYard();
    NavAgent& agent = Agent({-8, 0, 8});
    agent.SetDestination({8, 0, 8});
    auto& stone = Entity::Create("Stone").Add<NavObstacle>();
    stone.radius = 1.35f;
    // Right on the straight line from start to goal, so the agent has to go round.
    stone.Owner().SetPosition({0, 0, 8});
    Walk(agent, {8, 0, 8}, [](const Vec3& position) { EXPECT_GT(FlatDistance(position, {0, 0, 8}), 1.35f); });
    EXPECT_LT(FlatDistance(agent.Owner().Position(), {8, 0, 8}), .1f);

    // The line is free again at once, without a step or a new bake.
    stone.Owner().DestroyNow();
    EXPECT_TRUE(Navigation::IsStraightWay({-8, 0, 8}, {8, 0, 8}));
}

TEST_F(NavigationTest, AgentsCrossHillsOnTheTrueGround) {
    const Terrain& hills = Hills(120);
    Box({0, 0, 0}, {3, .5, 3});
    Bake();
    // The block's top is at 0.25 and the hill beneath it at 0, so the sample must have found the
    // block.
    EXPECT_NEAR(Navigation::Sample({0, 0, 0}, 1).value().y, .25f, .01f);

    NavAgent& agent = Agent({-55, 0, -20});
    agent.speed = 8;
    Walk(agent, {55, 0, 50}, [&](const Vec3& position) {
        // Away from the block, the agent stands on the terrain's exact height, to a millimetre.
        if (glm::length(Flat(position)) > 3) EXPECT_NEAR(position.y, hills.HeightAt(position), .001f);
        // The trees repeat every 10 m, so one check covers them all: the position modulo 10 is
        // compared with (5, 5) and must stay outside the trunk's radius of 0.6. glm::mod rounds
        // down, so -3 becomes 7 and the far side works alike.
        EXPECT_GT(glm::distance(glm::mod(OnMap(position), 10.f), Vec2(5)), .6f);
    });
    EXPECT_LT(FlatDistance(agent.Owner().Position(), {55, 0, 50}), .1f);
}

TEST(NavMeshTest, ACutFileIsAnError) {
    NavGeometry floor;
    // One triangle, wound so that it faces up, is enough floor to bake.
    floor.solids = {{0, 0, 0}, {0, 0, 9}, {9, 0, 0}};
    const std::string bytes = BuildNavMesh(floor).value()->Bytes();
    EXPECT_TRUE(NavMesh::Load(bytes));
    // Nothing at all, a short beginning, and a file that lacks just its last byte must each be
    // refused.
    for (const std::size_t size : {std::size_t{0}, std::size_t{14}, bytes.size() - 1})
        EXPECT_FALSE(NavMesh::Load(bytes.substr(0, size)));
}

}  // namespace
}  // namespace engine
