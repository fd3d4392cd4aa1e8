/*
 * Bakes one small recipe of land, with a scene that stands on it, and checks the ground, the
 * navigation mesh and the planted trees that come out. The fixture writes both; later tests
 * overwrite one of the two and bake again, then look at the count of baked outputs or at the
 * message of the failure. Heights and paths are asked of the loaded scene, while cracks are sought
 * in the land's triangles.
 */
#include <set>

#include "bake/BakeTest.h"
#include "engine/assets/Scenes.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"

namespace bake {
namespace {

using namespace engine;
using testing::HasSubstr;

// The anchors under _shapes let shaping and paving follow the same road.
constexpr std::string_view Vale = R"(
size: 120
_shapes:
  - &road {path: [[-50, -30], [0, -20], [50, -30]], width: 4}
  - &river {path: [[-70, 30], [0, 36], [70, 30]], width: 6}
shape:
  - {noise: [3, 30]}
  - {level: 2, in: {circle: [0, 0, 8]}, fade: 10}
  - {road: 20, in: *road, grow: 1, fade: 4}
  - {pool: River, material: Water, in: *river, level: 0, fade: 12}
paint:
  - {pave: "#dfbe86", in: *road}
barred:
  - {in: {box: [-40, 0, 10, 10]}}
scatter:
  - {model: Trees/Oak, spacing: 6, outside: {circle: [0, 0, 8]}, trunk: 0.5, clear: 1}
)";

class LandBakeTest : public test::BakeTest {
protected:
    LandBakeTest() {
        Source("terrain/Vale.yaml", Vale);
        Scene("{name: Well, position: [1, 0.5, 1], grounded: true}");
    }

    void Scene(std::string_view entity) const {
        Source("scenes/Vale.yaml", fmt::format(R"(entities:
  - {}
  - {{name: Land, Terrain: {{land: Vale}}, NavSurface: {{mesh: Vale}}}})",
                                               entity));
    }
};

TEST_F(LandBakeTest, ARecipeShapesBarsAndPlantsTheGround) {
    ASSERT_EQ(Faults(), "");
    World world;
    ASSERT_TRUE(Service<Scenes>().LoadNow("Vale"));
    const Terrain& terrain = *Terrain::Active();
    const auto on = [&](float x, float z) { return Vec3(x, terrain.HeightAt({x, 0, z}), z); };

    // The ground is level at 2 within 8 of the middle, and a grounded entity's height counts from
    // there: 2 + 0.5.
    EXPECT_EQ(world.Find("Well")->Position(), Vec3(1, 2.5, 1));
    EXPECT_NEAR(on(0, -21.5).y, on(0, -18.5).y, .02f) << "a road is level across";
    EXPECT_TRUE(world.Find("Land/River"));

    EXPECT_TRUE(Navigation::Connects(on(-50, -30), on(0, 0)));
    // A barred box, the river's middle and the far bank, which the river cuts off by crossing the
    // whole map.
    for (const Vec3& closed : {on(-40, 0), on(0, 36), on(0, 50)}) EXPECT_FALSE(Navigation::Sample(closed, 2));

    ASSERT_GT(terrain.land->ground.trunks.size(), 200u);
    for (const Trunk& trunk : terrain.land->ground.trunks) {
        EXPECT_FALSE(Navigation::Sample(trunk.foot, .5f));
        for (const Vec3& clear : {Vec3(0, 0, -20), Vec3(50, 0, -30), Vec3(0, 0, 36), Vec3(0)})
            EXPECT_GT(FlatDistance(trunk.foot, clear), 3.f);
    }
}

// In a surface with no crack, every edge but those on the map's border is shared by two triangles.
TEST_F(LandBakeTest, ChunksMeetWithoutCracksAtAnyLevels) {
    ASSERT_EQ(Faults(), "");
    const auto land = Assets::Load<Land>("Vale").value();
    using Edge = std::array<float, 4>;
    std::set<Edge> open;
    int level = 0;
    for (const auto& chunk : land->chunks) {
        const auto indices = chunk->IndicesAt(level++);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // The next corner, wrapping within the triangle: after index 5 comes 3 + 6 % 3 = 3.
            const Vec3 a = chunk->positions[indices[i]], b = chunk->positions[indices[i - i % 3 + (i + 1) % 3]];
            // Two triangles walk their shared edge in opposite directions, so the second one finds
            // the first one's edge reversed and removes it.
            if (!open.erase({b.x, b.z, a.x, a.z})) open.insert({a.x, a.z, b.x, b.z});
        }
    }
    EXPECT_EQ(level, 4);
    // The map reaches 60 to either side, so an edge along the border has two ends at 60 or -60,
    // which add up to 120 in size.
    for (const Edge& edge : open) EXPECT_EQ(std::max(std::abs(edge[0] + edge[2]), std::abs(edge[1] + edge[3])), 120.f);
    EXPECT_FALSE(Land::Load(Baked("terrain/Vale.land").substr(0, 100000)));
}

TEST_F(LandBakeTest, TheMeshIsMadeAgainOnlyWhenSomethingSolidChanges) {
    ASSERT_EQ(Faults(), "");
    const std::string mesh = Baked("navigation/Vale.nav");
    EXPECT_EQ(Bake().value().baked, 0);

    Scene("{name: Bell, grounded: true, BoxCollider: {size: 3, trigger: true}}");
    // A trigger stops nobody, so this count, without the mesh, is what the solid bell below is
    // measured against.
    const int withoutMesh = Bake().value().baked;
    EXPECT_TRUE(Baked("navigation/Vale.nav") == mesh);

    Scene("{name: Bell, grounded: true, BoxCollider: {size: 3}}");
    EXPECT_EQ(Bake().value().baked, withoutMesh + 1);
    EXPECT_FALSE(Baked("navigation/Vale.nav") == mesh);
}

TEST_F(LandBakeTest, ABadRecipeIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"shape: [{raise: 1, in: {path: [[0, 0]]}}]", "a shape is one of"},
        {"shape: [{pool: Pond, level: 0}]", "a pool needs"},
        {"paint: [{colour: '#ffffff'}]", "colour"},
        {"scatter: [{model: Trees/Nothing, spacing: 3}]", "Trees/Nothing"},
        {"scatter: [{model: Trees/Oak}]", "needs a spacing"},
    };
    for (const auto& [step, reason] : cases) {
        Source("terrain/Vale.yaml", fmt::format("size: 50\n{}", step));
        EXPECT_THAT(Faults(), testing::AllOf(HasSubstr("terrain/Vale.yaml:2"), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace bake
