/*
 * Checks how many travel tips a destination has and how the first one begins, in English and in
 * Thai.
 */
#include "game/world/travel/TravelTips.h"

#include <gmock/gmock.h>

#include "core/Loc.h"

namespace game {
namespace {

TEST(TravelTips, EachDestinationHasItsOwnAndEveryOtherPlaceTheForests) {
    // The language is shared by the whole process and must be set before the tips are asked for.
    core::Loc::Set(core::Language::English);
    // The rift has no tips of its own: its count and first line are the forest's.
    for (const auto& [scene, count, first] :
         {std::tuple("Tirvast_SecretForest", 7, "The Forest of Secrets is home to plant, earth and light monsters."),
          {"Tirvast_Capital", 5, "The Capital is a safe zone."},
          {"Tirvast_Volcano", 5, "The Volcano is far more dangerous than the forest."},
          {"Tirvast_BossRift", 7, "The Forest of Secrets is home to plant, earth and light monsters."}}) {
        const std::vector<std::string> tips = TravelTips(scene);
        EXPECT_EQ(std::ssize(tips), count) << scene;
        EXPECT_THAT(tips.front(), testing::StartsWith(first)) << scene;
    }
    core::Loc::Set(core::Language::Thai);
    EXPECT_THAT(TravelTips("Tirvast_Capital").front(), testing::StartsWith("เมืองหลวงเป็นเขตปลอดภัย"));
}

}  // namespace
}  // namespace game
