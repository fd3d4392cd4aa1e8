/*
 * Checks the texts of gacha prizes and the bookkeeping of an offline pull. Describe follows the
 * current language, so each card is read once in English and once in Thai. Pull answers through
 * its callback before it returns, which lets the tests read the captured locals right after the
 * call.
 */
#include "game/field/items/GachaService.h"

#include <gmock/gmock.h>

#include "core/Speaking.h"
#include "game/field/OfflinePlayer.h"

namespace game {
namespace {

using GachaServiceTest = test::OfflinePlayer;

TEST_F(GachaServiceTest, ACardNamesItsPrizeInEitherLanguage) {
    using Reward = core::GachaReward;
    // An unknown costume falls back to its id in both languages. A count shows from 2 up, so 3
    // gives x3 and 1 gives nothing. Gold that carries an id stands for a prize already owned.
    const std::tuple<Reward, const char*, const char*> cards[] = {
        {{"costume", "witch_star", 1}, "Starlight Witch Outfit", "ชุดแม่มดดวงดาว"},
        {{"costume", "moon_gown", 1}, "moon_gown", "moon_gown"},
        {{"item", "hatch_catalyst", 1}, "Hatch Catalyst", "ตัวเร่งฟักไข่"},
        {{"item", "incubator_warmth", 3}, "Incubator Warmth x3", "ไออุ่นฟักไข่ x3"},
        {{"gems", "", 1500}, "Gems 1500 (all outfits owned)", "เพชร 1500 (มีครบทุกชุดแล้ว)"},
        {{"gold", "", 1000}, "1,000 coins", "1,000 เหรียญ"},
        {{"gold", "acc_moon_bag", 1000},
         "1,000 coins (already have Crescent Moon Bag)",
         "1,000 เหรียญ (มีกระเป๋าจันทร์เสี้ยว แล้ว)"},
    };
    const auto describe = [](core::Language language, const Reward& reward) {
        // Lives for this one call; the text is built before the language object is destroyed.
        const test::Speaking speaking(language);
        return GachaService::Describe(reward);
    };
    for (const auto& [reward, english, thai] : cards) {
        EXPECT_EQ(describe(core::Language::English, reward), english);
        EXPECT_EQ(describe(core::Language::Thai, reward), thai);
    }
}

TEST_F(GachaServiceTest, AnOfflinePullIsPaidAndCountedAndTooFewGemsAreRefused) {
    const test::Speaking english(core::Language::English);
    const core::GachaBanner& banner = core::GachaRules::Dreamy();
    // One gem short of the price of ten pulls; the refusal must leave all 899 in the purse.
    Record().purse.gems = 899;
    std::string refusal;
    GachaService::Pull(banner, 10, [&](const base::Result<core::GachaResult>& result) {
        refusal = result ? "" : result.error().message;
    });
    EXPECT_EQ(refusal, "Not enough gems (need 900)");
    EXPECT_EQ(Record().purse.gems, 899);

    // A counter 7 past the limit still gives 1 pull to go, not zero or a negative number.
    Record().gachaPity = {{.banner = banner.id, .pity = banner.pity + 7}};
    EXPECT_EQ(GachaService::PullsToPity(banner), 1);
    Record().gachaPity = {};
    EXPECT_EQ(GachaService::PullsToPity(banner), banner.pity);

    Record().purse.gems = 1000;
    std::size_t prizes = 0;
    GachaService::Pull(banner, 10, [&](const base::Result<core::GachaResult>& result) {
        prizes = result ? result->results.size() : 0;
    });
    EXPECT_EQ(prizes, 10u);
    // The 1000 gems less the 900 for ten pulls.
    EXPECT_EQ(Record().purse.gems, 100);
    EXPECT_EQ(GachaService::Counter(banner.id).pulls, 10);
}

}  // namespace
}  // namespace game
