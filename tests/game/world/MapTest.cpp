/*
 * Checks the game's maps as data, without playing them. Map builds a scene file into entities and
 * keeps them in its builder, and the first test releases only the navigation ground into the world
 * so that paths can be queried. It gathers starts and goals as Places, checks the gates and the
 * maps they lead to, then checks that each goal can be reached from each start. The second test
 * compares the wild spawners with the limits on their kinds.
 */
#include "engine/ContentTest.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "game/boss/BossDungeon.h"
#include "game/field/eggs/Incubator.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/quests/QuestGiver.h"
#include "game/field/wild/WildSpawner.h"
#include "game/world/town/ShopKeeper.h"
#include "game/world/travel/ArrivalPoint.h"
#include "game/world/travel/WarpGate.h"

namespace game {
namespace {

namespace Navigation = engine::Navigation;

/// Something that needs walkable ground within `reach`.
struct Place {
    std::string name;
    Vec3 position;
    float reach;
};

/// A map of which only the ground has come to life.
class Map {
public:
    // Both results are unwrapped, so a scene that fails to load or to wire stops the test here and
    // cannot pass for an empty map.
    explicit Map(const std::string& scene) {
        builder.Build(*Assets::Load<engine::SceneFile>(scene).value());
        builder.Wire().value();
    }

    // Searches with Search::All because the entities still held by the builder have not come to
    // life.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (Entity* root : builder.Roots())
            std::ranges::copy(root->GetAllInChildren<T>(engine::Search::All), std::back_inserter(all));
        return all;
    }

    template <class T>
    void AddPlaces(std::vector<Place>& places, float reach) const {
        for (const T* thing : All<T>()) places.push_back({thing->Owner().name, thing->Owner().Position(), reach});
    }

private:
    engine::TreeBuilder builder;
};

}  // namespace

class MapTest : public test::ContentTest, public testing::WithParamInterface<std::string> {};

TEST_P(MapTest, EverythingCanBeWalkedToFromEveryArrivalAndNothingStandsInAGate) {
    const Map map(GetParam());
    // Has to come before the first Navigation call, which relies on this ground. The target maps
    // built further down are never released, so they leave it alone.
    map.All<engine::NavSurface>().at(0)->Owner().Release();
    ASSERT_FALSE(map.All<ArrivalPoint>().empty());
    ASSERT_EQ(map.All<Incubator>().size(), 1u);

    std::vector<Place> starts;
    map.AddPlaces<ArrivalPoint>(starts, 1.f);
    map.AddPlaces<TamerMotor>(starts, 1.f);
    // The starts are goals as well, so each arrival must also reach the others.
    std::vector<Place> goals = starts;
    map.AddPlaces<WildSpawner>(goals, 2.f);
    map.AddPlaces<ShopKeeper>(goals, 3.f);
    map.AddPlaces<QuestGiver>(goals, 3.f);
    map.AddPlaces<Incubator>(goals, 5.f);
    if (const BossDungeon::Def* dungeon = BossDungeon::ForOrigin(GetParam())) {
        // The wide reach finds ground even if it lies well above or below the given point; the
        // flat distance then makes sure that it is not off to the side.
        const Vec3 spot = Navigation::Sample(dungeon->keeperXZ, 14.f).value();
        EXPECT_LT(FlatDistance(spot, dungeon->keeperXZ), 1.f);
        goals.push_back({"the keeper", spot, 1.f});
        // The keeper must be reachable from the front too, so a second goal lies 4 m ahead along
        // its yaw.
        goals.push_back({"the keeper's front", spot + Euler(0.f, dungeon->keeperYaw, 0.f) * Axis::Forward * 4.f, 1.f});
    }

    for (const WarpGate* gate : map.All<WarpGate>()) {
        for (const Place& goal : goals)
            EXPECT_GT(FlatDistance(goal.position, gate->Owner().Position()), gate->triggerRadius + 1.f) << goal.name;
        if (gate->targetScene.empty()) continue;
        const Map target(gate->targetScene);
        // Exactly one arrival may bear the id: none would leave the traveller without a place, and
        // two would make it ambiguous.
        EXPECT_EQ(std::ranges::count(target.All<ArrivalPoint>(), gate->arrivalId, &ArrivalPoint::id), 1)
            << gate->arrivalId;
    }

    // Added only after the gate loop, where a gate would have been measured against itself at
    // distance 0.
    map.AddPlaces<WarpGate>(goals, 3.f);
    for (const Place& goal : goals) {
        const std::optional<Vec3> ground = Navigation::Sample(goal.position, goal.reach);
        EXPECT_TRUE(ground) << goal.name;
        if (!ground) continue;
        for (const Place& start : starts)
            EXPECT_TRUE(Navigation::Connects(start.position, *ground)) << start.name << " to " << goal.name;
    }
}

TEST_P(MapTest, ItsSpawnersAreOfItsOwnKindsAndNoKindStandsMoreOftenThanTheServerCounts) {
    const Map map(GetParam());
    // Counts the placements of each kind on this map, for the limit checked at the end.
    std::map<std::string, int> placed;
    for (const WildSpawner* spawner : map.All<WildSpawner>()) {
        EXPECT_EQ(spawner->Kind().scene, GetParam()) << spawner->Owner().name;
        ++placed[spawner->Kind().id];
    }
    for (const auto& [kind, times] : placed) EXPECT_LE(times, core::SpawnerKind::MostPlacements) << kind;
}

// The scene name serves as the test's suffix, so a map added here needs a name of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::Values("Tirvast_SecretForest", "Tirvast_Capital", "Tirvast_Volcano"),
                         [](const auto& info) { return info.param; });

}  // namespace game
