/*
 * Checks the cards that present gacha prizes: their frame, picture and tint, then their timing and
 * layout. Each test puts PrizeCards on a new canvas with a list of rewards and lets the world run,
 * because the cards are added one by one as time passes. They are then read as the canvas's
 * children, which stand in the order of the rewards.
 */
#include "game/ui/bag/gacha/PrizeCards.h"

#include "core/gacha/GachaRules.h"
#include "engine/ContentTest.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/kit/Widget.h"
#include "game/ui/bag/BagTheme.h"

namespace game {
namespace {

using core::ItemRarity;
using PrizeCardsTest = test::ContentTest;

TEST_F(PrizeCardsTest, EachPrizeHasTheFrameAndPictureOfItsKind) {
    // A reward is a kind, an id and a count. The first two items share the egg picture and are
    // told apart by tint alone, the crown falls back to the same egg untinted, and gold has no id
    // and shows a coin.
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
    // Long enough for all five cards, which take about 1.1 s at .22 s each.
    StepFor(2);

    const auto cards = canvas.Owner().Children();
    // The loop below indexes `cards` by row, so a missing card has to end the test here.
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

// Ten prizes make two rows of five that pop in one after another, a fifth of a second each; a lone one is larger and
// sits a little above the middle.
TEST_F(PrizeCardsTest, TenCardsPopInTwoRowsAndALoneOneIsLarger) {
    const auto cardsOf = [](int count) {
        const engine::Widget canvas = engine::Widget(Entity::Create("Gacha")).AddCanvas(0);
        canvas.Owner().Add<PrizeCards>(core::GachaRules::Dreamy(),
                                       std::vector<core::GachaReward>(count, {"gold", "", 500}));
        // The widget is a local handle, while the entity stays in the world after the lambda
        // returns.
        return &canvas.Owner();
    };
    // Ten cards need about 2.2 s. At 1.1 s half of them exist and the newest is still growing; at
    // 2.4 s all have reached full size.
    Entity& ten = *cardsOf(10);
    StepFor(1.1);
    EXPECT_EQ(ten.Children().size(), 5u) << "about .22 s a card";
    EXPECT_LT(ten.Children().back()->LocalScale().x, 1.f);
    StepFor(1.3);
    ASSERT_EQ(ten.Children().size(), 10u);
    for (int i = 0; Entity * card : ten.Children()) {
        const Vec2 at = engine::UiRect::Of(*card).Position();
        // Columns are 270 apart and centred on 0, from -540 to 540. Card 7 is in column 2 of the
        // second row, so it sits at (0, -132).
        EXPECT_EQ(at, Vec2(-540.f + 270.f * (i % 5), i < 5 ? 136.f : -132.f)) << "card " << i;
        EXPECT_EQ(card->LocalScale().x, 1.f) << "card " << i;
        ++i;
    }
    ten.Destroy();

    Entity& one = *cardsOf(1);
    StepFor(.5);
    Entity& card = *one.Children().front();
    EXPECT_EQ(engine::UiRect::Of(card).Position(), Vec2(0, 10));
    // A lone card is drawn 1.35 times as large, which makes the 170 frame 229.5 on both sides.
    EXPECT_EQ(engine::UiRect::Of(*card.Child("Frame")).Size(), Vec2(170 * 1.35f));
}

}  // namespace
}  // namespace game
