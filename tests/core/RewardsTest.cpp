/*
 * Checks what the player is paid: quest reward texts, boss payouts by tier, gear drops and their
 * stat lines, and the gacha's guarantees and rates. Boss wins run through one helper that works on
 * a real save, so each win changes what the next one pays. Gear rolls take their random numbers as
 * arguments, while the gacha draws from a seeded generator, which keeps both repeatable.
 */
#include <gmock/gmock.h>

#include "core/Random.h"
#include "core/Speaking.h"
#include "core/gacha/GachaRules.h"
#include "core/items/GearDrops.h"
#include "core/items/GearRules.h"
#include "core/items/Inventory.h"
#include "core/quests/BossRewards.h"
#include "core/quests/QuestCatalog.h"

namespace core {
namespace {

using namespace std::chrono_literals;

TEST(QuestCatalog, DescribesRewardsInBothLanguagesAndNamesTheirItems) {
    const ItemCatalog items{
        .items = {{.id = "ring_azure_gem", .displayName = "แหวนอัญมณีฟ้า", .displayNameEn = "Azure Gem Ring"},
                  {.id = "bond_tonic", .displayName = "ยาสายสัมพันธ์", .displayNameEn = "Bond Tonic"}}};
    EXPECT_EQ(QuestCatalog::All().size(), 30u);
    // Ids are matched case-sensitively. The calls below dereference the result, so their ids must
    // exist.
    EXPECT_EQ(QuestCatalog::Get("S01"), nullptr);
    EXPECT_EQ(QuestCatalog::RewardText(*QuestCatalog::Get("s01"), items), "100 เหรียญ  ·  20 EXP");
    EXPECT_EQ(QuestCatalog::RewardText(*QuestCatalog::Get("a08"), items), "4,000 เหรียญ  ·  1,500 EXP  ·  แหวนอัญมณีฟ้า");
    EXPECT_EQ(QuestCatalog::RewardText(*QuestCatalog::Get("s04"), items), "300 เหรียญ  ·  120 EXP  ·  Bond Tonic x3");
    // Lasts to the end of the test and then puts the former language back, so the Thai
    // expectations have to stand above it.
    const test::Speaking english(Language::English);
    EXPECT_EQ(QuestCatalog::RewardText(*QuestCatalog::Get("s04"), items), "300 coins  ·  120 EXP  ·  Bond Tonic x3");
    EXPECT_EQ(QuestCatalog::RewardText(*QuestCatalog::Get("a08"), items),
              "4,000 coins  ·  1,500 EXP  ·  Azure Gem Ring");
    // An item missing from the catalog is shown by its id.
    EXPECT_EQ(items.NameOf("armor_royal_violet"), "armor_royal_violet");
}

BossTier Win(SaveData& save, std::string_view boss, int today) {
    Inventory inventory(save.items);
    // The record has to be read before Settle, which counts this win. Looked up afterwards, a
    // first win would already appear as a later one.
    const BossRecord record = BossRewards::Lookup(save, boss);
    const BossReward reward = BossRewards::For(boss, record.wins, record.day, today);
    BossRewards::Settle(save, inventory, boss, reward, today);
    return reward.tier;
}

TEST(BossRewards, BeatingTheDragonFirstLeavesTheOtherFirstWin) {
    SaveData save;
    EXPECT_EQ(Win(save, "pyroclast", 7), BossTier::First);
    EXPECT_EQ(Win(save, "pyroclast", 7), BossTier::Repeat);
    EXPECT_EQ(Win(save, "pyroclast", 8), BossTier::Daily);
    // Wins over one boss must not count for another, even though older saves kept a single
    // counter. The sum below lists the four payouts in the order of the wins.
    EXPECT_EQ(Win(save, "sperm_cell", 8), BossTier::First);
    EXPECT_EQ(save.purse.gold, 40'000 + 400 + 5'000 + 6'000);
}

TEST(BossRewards, ReadOlderRecordsAndTurnOverAtThaiMidnight) {
    // An older save has only a total and a day. They are read as this boss's record, so a win on
    // day 7 is a repeat and raises the count from 3 to 4.
    SaveData save = {.stats = {.bosses = 3}, .bossDay = 7};
    EXPECT_EQ(Win(save, "sperm_cell", 7), BossTier::Repeat);
    EXPECT_EQ(BossRewards::Lookup(save, "sperm_cell").wins, 4);
    // Thailand is seven hours ahead of UTC, so its day turns at 17:00 UTC; one millisecond earlier
    // is still day 0.
    EXPECT_EQ(BossRewards::ThaiDay(base::UnixEpoch + 17h - 1ms), 0);
    EXPECT_EQ(BossRewards::ThaiDay(base::UnixEpoch + 17h), 1);
}

TEST(Gear, DropsByCreditedLevel) {
    EXPECT_EQ(GearDrops::CreditedLevel(60, 20), 30);
    EXPECT_EQ(GearDrops::CreditedLevel(0, 0), 1);
    EXPECT_EQ(GearDrops::Roll(15, 10, 0, 0.5), "deepwood_necklace");
    // The third number decides whether anything drops (0.01 does, 0.06 does not) and the fourth
    // which piece. A pick of exactly 1 must still land on a piece and not run past the end of the
    // list.
    EXPECT_EQ(GearDrops::Roll(40, 50, 0.01, 1), "magma_orb");
    EXPECT_FALSE(GearDrops::Roll(15, 9, 0, 0.5) || GearDrops::Roll(15, 10, 0.06, 0) || GearDrops::Roll(30, 10, 0, 0));
    EXPECT_TRUE(GearDrops::Allowed("magma_ring", 36));
    EXPECT_FALSE(GearDrops::Allowed("magma_ring", 20) || GearDrops::Allowed("magma_crown", 36));
}

TEST(Gear, ReadsStatLinesAndCapsThem) {
    EXPECT_EQ(GearRules::TryParse(" MAX HP ", "up to +12.5%").value().amount, 12.5);
    // Spaces after the sign are skipped and reading stops at the exponent: "- 3e2" is -3, not
    // -300.
    EXPECT_EQ(GearRules::TryParse("ฟื้นฟู SP", "- 3e2").value().amount, -3);
    EXPECT_EQ(GearRules::TryParse("โชค", "1").value().stat, GearStat::Luck);
    EXPECT_FALSE(GearRules::TryParse("charm", "1") || GearRules::TryParse("luck", "lots"));

    GearTotals totals;
    totals.Add(GearStat::Defense, 1000);
    totals.Add(GearStat::Resist, 30);
    totals.Add(GearStat::MagicResist, 20);
    // However high the defense, 30% of the damage still comes through here. Likewise 40 and 30 of
    // crit stop at 0.5, and a negative attack rate does not slow the attacker.
    EXPECT_DOUBLE_EQ(GearRules::DamageTaken(totals), 0.3);
    EXPECT_EQ(GearRules::CritChance(40, 30), 0.5);
    EXPECT_EQ(GearRules::AttackRate(-10), 1);
}

TEST(Gacha, KeepsItsGuarantees) {
    const GachaBanner& hero = GachaRules::Hero();
    Random random(1);
    for (int pull = 0; pull < 500; ++pull) {
        // With 49 pulls behind it, this one must give a costume, and one that is not owned yet. It
        // then resets the pity to 0.
        const GachaResult pitied = GachaRules::Pull(hero, 1, std::vector<std::string>{"male_mage"}, {}, 49, random);
        ASSERT_EQ(pitied.results[0].id, "male_paladin");
        ASSERT_EQ(pitied.pity, 0);

        // With all costumes owned there is none left to guarantee, so the pity counts on past 50:
        // 49 + 10 = 59. Ten at once must still hold gems or an accessory.
        const GachaResult ten = GachaRules::Pull(hero, 10, hero.costumes, {}, 49, random);
        ASSERT_EQ(ten.pity, 59);
        ASSERT_TRUE(std::ranges::any_of(ten.results, [&](const GachaReward& prize) {
            return prize.kind == "gems" || std::ranges::count(hero.accessories, prize.id) > 0;
        }));
        for (const std::string& accessory : hero.accessories) {
            // Only prizes of kind "item" count, so a repeat paid out as something else is no
            // second copy.
            const auto isIt = [&](const GachaReward& prize) { return prize.kind == "item" && prize.id == accessory; };
            ASSERT_LE(std::ranges::count_if(ten.results, isIt), 1);
        }
    }
}

TEST(Gacha, SaysHowMuchTenAtOnceSave) {
    EXPECT_EQ(GachaRules::TenPullSavingPercent(GachaRules::Hero()), 10);
    GachaBanner free;
    // A banner that costs nothing must not lead to a division by zero.
    free.cost1 = free.cost10 = 0;
    EXPECT_EQ(GachaRules::TenPullSavingPercent(free), 0);
}

TEST(Gacha, DrawsAtTheShownRates) {
    const GachaBanner& dreamy = GachaRules::Dreamy();
    Random random(2);
    std::map<int, double> percentByCount;
    // Owning everything turns costumes and accessories into fixed payouts, so the tally can tell
    // prizes apart by their count alone. That works only while these amounts differ from one
    // another.
    const auto hasEverything = [](std::string_view) { return true; };
    const GachaResult many = GachaRules::Pull(dreamy, 20'000, dreamy.costumes, hasEverything, 0, random);
    // Each prize adds 0.005 percent. A prize that is never drawn reads as 0 from the map and fails
    // its check.
    for (const GachaReward& prize : many.results) percentByCount[prize.count] += 100. / 20'000;
    EXPECT_NEAR(percentByCount[GachaRules::AllOwnedGems], 3, 0.5);
    EXPECT_NEAR(percentByCount[GachaRules::DuplicateAccessoryGold], 9, 1);
    EXPECT_NEAR(percentByCount[GachaRules::WarmthPrize], GachaRules::Percent(dreamy, GachaPrize::Warmth), 1);
    EXPECT_NEAR(percentByCount[GachaRules::CoinsPrize], 45, 1);
}

}  // namespace
}  // namespace core
