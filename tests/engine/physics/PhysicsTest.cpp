/*
 * Places colliders in a fresh world and casts rays at them, mostly straight down, so that a hit
 * can be checked as the height of a top surface. No test steps the world between a change and a
 * ray: queries have to see the colliders as they are at that moment.
 */
#include "engine/physics/Physics.h"

#include "engine/WorldTest.h"
#include "engine/physics/Colliders.h"
#include "engine/render/resources/Primitives.h"
#include "engine/terrain/Ground.h"

namespace engine {
namespace {

class PhysicsTest : public test::WorldTest {
protected:
    template <class Shape>
    static Shape& Solid(const Vec3& position) {
        Entity& entity = Entity::Create("Solid");
        entity.SetPosition(position);
        return entity.Add<Shape>();
    }

    static float TopAt(float x, float z, const RayFilter& filter = {}) {
        // The ray runs from height 120 down to -120, past everything the tests place.
        const auto hit = Physics::Raycast({{x, 120.f, z}, -Axis::Up}, 240.f, filter);
        return hit ? hit->point.y : Nothing;
    }

    // Stands for a miss; it lies below each top expected here, so it can't pass for a hit.
    static constexpr float Nothing = -99.f;
};

TEST_F(PhysicsTest, EachShapeIsHitWhereItStands) {
    Solid<BoxCollider>({0, 1, 0}).size = {1, 4, 1};
    Solid<SphereCollider>({5, 0, 0}).center = {0, 2, 0};
    Solid<CapsuleCollider>({10, 0, 0}).height = 3;
    Solid<MeshCollider>({15, 0, 0}).mesh = MeshOf(Primitive::Cube);
    // The box reaches 1 + 4 / 2 = 3, the sphere 2 + .5 and the capsule 3 / 2. The cube is hit at
    // 15.1, off the middle of its face, where its two triangles meet.
    for (const auto& [x, top] : std::map<float, float>{{0, 3}, {5, 2.5}, {10, 1.5}, {15.1, .5}, {20, Nothing}})
        EXPECT_NEAR(TopAt(x, 0), top, .02f) << x;
}

TEST_F(PhysicsTest, RaysSeeChangesWithoutAStep) {
    BoxCollider& box = Solid<BoxCollider>({0, 0, 0});
    EXPECT_NEAR(TopAt(0, 0), .5f, .02f);

    box.Owner().SetPosition({30, 0, 0});
    // The side of 6 is turned upright by the rotation, so the top lies at 3.
    box.Owner().SetLocalScale({6, 1, 1});
    box.Owner().SetRotation(Euler(0, 0, 90));
    EXPECT_EQ(TopAt(0, 0), Nothing);
    EXPECT_NEAR(TopAt(30, 0), 3.f, .02f);

    box.Owner().SetActive(false);
    EXPECT_EQ(TopAt(30, 0), Nothing);
}

TEST_F(PhysicsTest, FiltersChooseAndHitsComeNearestFirst) {
    const Collider& low = Solid<BoxCollider>({0, 0, 0});
    const Collider& high = Solid<BoxCollider>({0, 2, 0});
    Solid<BoxCollider>({0, 4, 0}).trigger = true;
    Solid<BoxCollider>({0, 6, 0}).Owner().layer = IgnoreRaysLayer;

    const auto hits = Physics::RaycastAll({{0, 10, 0}, -Axis::Up}, 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &high);
    EXPECT_EQ(hits[1].collider, &low);
    // Each filter lifts one restriction only: with triggers the ray stops at 4.5 and still passes
    // the ignored layer above, and with all layers it stops at 6.5.
    EXPECT_NEAR(TopAt(0, 0, {.triggers = true}), 4.5f, .02f);
    EXPECT_NEAR(TopAt(0, 0, {.layers = AllLayers}), 6.5f, .02f);
    EXPECT_EQ(Physics::Raycast({{0, 2, 0}, -Axis::Up}, 5).value().collider, &low) << "from inside the upper one";
}

TEST_F(PhysicsTest, TerrainIsHitAtItsSampledHeights) {
    const auto ground = std::make_shared<Ground>(Ground{HeightField::Level(100, 64), {}, {{{40, 0, 40}, 1, 30}}});
    // Heights wave between 4 and 6. They are set before the collider is made, so nothing here
    // rests on it following later changes.
    for (std::size_t i = 0; i < ground->field.heights.size(); ++i) ground->field.heights[i] = 5 + std::sin(i * .37f);
    Entity::Create("Land").Add<TerrainCollider>(ground);

    for (const Vec2 spot : {Vec2{0, 0}, {-31.3, 7.9}, {12.5, -48.2}, {3.125, 3.125}}) {
        EXPECT_NEAR(TopAt(spot.x, spot.y), ground->field.HeightAt(spot), .01f);
        // A slanting ray: after 7 units it is over the spot at height 15 - 9.8 = 5.2, amid the
        // waves. It may land a little before or after, so the height is compared at the point it
        // hit.
        const auto tap = Physics::Raycast({{spot.x - 7, 15, spot.y - 7}, {1, -1.4, 1}}, 300);
        ASSERT_TRUE(tap);
        EXPECT_NEAR(tap->point.y, ground->field.HeightAt(OnMap(tap->point)), .01f);
    }
    // The entry at (40, 40) in the ground stands up to 30, far above the field around it.
    EXPECT_NEAR(TopAt(40, 40), 30.f, .05f);
}

}  // namespace
}  // namespace engine
