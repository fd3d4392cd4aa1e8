#include "game/ui/bag/gacha/PrizeCards.h"

#include "core/gacha/GachaRules.h"
#include "engine/ContentTest.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/kit/Widget.h"
#include "game/ui/bag/BagTheme.h"

namespace game {
namespace {

using core::ItemRarity;
using PrizeCardsTest = test::ContentTest;

TEST_F(PrizeCardsTest, EachPrizeHasTheFrameAndPictureOfItsKind) {
    const struct {
        core::GachaReward reward;
        ItemRarity frame;
        std::string icon;
        Color tint;
    } cases[] = {
        {{"item", "hatch_catalyst", 1}, ItemRarity::Rare, "ic_egg", {1.f, .6f, .82f}},
        {{"item", "incubator_warmth", 2}, ItemRarity::Uncommon, "ic_egg", {1.f, .83f, .45f}},
        // An accessory known by its name alone, with no picture of its own anywhere.
        {{"item", "acc_paper_crown", 1}, ItemRarity::Epic, "ic_egg", Color::White},
        {{"item", "bond_tonic", 1}, ItemRarity::Uncommon, "bond_tonic", Color::White},
        {{"gold", "", 500}, ItemRarity::Common, "ic_coin", Color::White},
    };
    std::vector<core::GachaReward> rewards;
    for (const auto& prize : cases) rewards.push_back(prize.reward);
    const engine::Widget canvas = engine::Widget(Entity::Create("Gacha")).AddCanvas(0);
    canvas.Owner().Add<PrizeCards>(core::GachaRules::Dreamy(), rewards);
    StepFor(2);

    const auto cards = canvas.Owner().Children();
    ASSERT_EQ(cards.size(), std::size(cases));
    for (int i = 0; const auto& [reward, frame, icon, tint] : cases) {
        Entity& card = *cards[i++];
        SCOPED_TRACE(reward.id);
        EXPECT_EQ(card.Child("Frame")->Get<engine::UiImage>()->sprite, BagTheme::SlotFrame(frame));
        const auto& picture = *card.Child("Frame/Icon")->Get<engine::UiImage>();
        ASSERT_NE(picture.sprite, nullptr);
        EXPECT_EQ(picture.sprite->Name(), icon);
        EXPECT_EQ(picture.color, tint);
        const auto& name = *card.Child("Name")->Get<engine::Text>();
        EXPECT_EQ(name.color, BagTheme::Cream);
        EXPECT_GT(name.outline.width, 0.f);
    }
}

}  // namespace
}  // namespace game
