/*
 * Changes the quest record and checks after each step that the sign above a quest giver follows it
 * in text, color and visibility.
 */
#include "game/field/quests/QuestGiver.h"

#include "engine/text/TextMesh.h"
#include "game/field/OfflinePlayer.h"

namespace game {
namespace {

using QuestGiverTest = test::OfflinePlayer;

TEST_F(QuestGiverTest, AGiverBobsAYellowOfferOrABlueRewardAboveItsHead) {
    auto& ren = Entity::Create("Ren").Add<QuestGiver>();
    ren.npcId = "ren";
    // The sign and its text exist as soon as the component is added, and the same mesh is reused
    // for both marks.
    const Entity& sign = *ren.Owner().Child("QuestMarker");
    const auto& marker = *sign.Get<engine::TextMesh>();
    Step();
    ASSERT_TRUE(sign.ActiveSelf());
    EXPECT_EQ(marker.GetText(), "!");
    EXPECT_EQ(marker.color, Color(1.f, .85f, .2f));
    // Bobs between 2.32 and 2.48 above the giver.
    EXPECT_NEAR(sign.LocalPosition().y, 2.4f + .08f * std::sin(3.f * static_cast<float>(Time::Now())), 1e-4f);

    Record().quests.push_back({.id = "n01", .progress = 3});
    Step();
    EXPECT_EQ(marker.GetText(), "?");
    EXPECT_EQ(marker.color, Color(.55f, .85f, 1.f));

    // With both quests claimed there is neither an offer nor a reward, so the whole sign is
    // switched off.
    Record().quests = {{.id = "n01", .progress = 3, .claimed = true}, {.id = "s01", .progress = 1, .claimed = true}};
    Step();
    EXPECT_FALSE(sign.ActiveSelf());
}

}  // namespace
}  // namespace game
