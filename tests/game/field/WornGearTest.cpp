/*
 * Sums worn equipment into separate figures for tamer and partner and checks the lines in which
 * those figures are described. Ids go through the catalogue into WornGear::Sum, which sorts each
 * item by its slot, and Describe then turns the sums into text. The ring counts for the tamer and
 * the collar for the partner, but a line is headed by whoever gains from it, so the ring's attack
 * appears under Partner. Label lookup for stat names is tested on its own at the end.
 */
#include "game/field/items/WornGear.h"

#include <gmock/gmock.h>

#include "core/Speaking.h"

namespace game {
namespace {

using core::GearStat, core::ItemDefinition, core::StatLine;
using testing::ElementsAre;

// The blank bonus on the ring and the pebble without an equipSlot are there to be ignored: neither
// may add to a sum or to the list.
core::ItemCatalog Catalog() {
    return {.items = {
                ItemDefinition{.id = "ring_a",
                               .equipSlot = "ring",
                               .mainStatLabel = "พลังโจมตี",
                               .mainStatValue = "+250",
                               .bonuses = {{.label = "คริติคอล", .value = "+10%"},
                                           {.label = "พลังป้องกัน", .value = "+1000"},
                                           {.label = "ฟื้นฟู HP", .value = "+0.7"},
                                           {.label = "", .value = ""}}},
                ItemDefinition{.id = "collar_a",
                               .equipSlot = "collar",
                               .mainStatLabel = "HP สูงสุด",
                               .mainStatValue = "+300",
                               .bonuses = {{.label = "โชค", .value = "+4%"}, {.label = "SP สูงสุด", .value = "+12"}}},
                ItemDefinition{.id = "crown",
                               .displayName = "มงกุฎ",
                               .displayNameEn = "Crown",
                               .equipSlot = "helmet",
                               .requiredLevel = 20,
                               .mainStatLabel = "พลังป้องกัน",
                               .mainStatValue = "+500"},
                ItemDefinition{.id = "pebble", .mainStatLabel = "พลังโจมตี", .mainStatValue = "+900"},
            }};
}

// The expected form of a line that has an effect; the closing line about the crown has another
// colour and is spelled out where it is checked.
std::string Line(std::string_view what, std::string_view value) {
    return fmt::format("{}   <color=#2F7A2A>{}</color>", what, value);
}

TEST(WornGear, EachSlotDressesItsWearerAndTheScreenListsWhatChanges) {
    // An id absent from the catalogue must be skipped, not end the sum.
    const std::vector<std::string> worn = {"unknown", "ring_a", "collar_a", "crown", "pebble"};
    const core::ItemCatalog catalog = Catalog();  // What is worn is read from the catalogue, which must outlast it.
    const WornGear gear = WornGear::Sum(catalog, worn, 10);
    // The pebble's 900 is left out because it has no slot; with it the sum would be 1150.
    EXPECT_EQ(gear.tamer[GearStat::Attack], 250);
    EXPECT_EQ(gear.tamer[GearStat::Defense], 1000) << "the crown is above the tamer's level";
    EXPECT_EQ(gear.partner[GearStat::MaxHp], 300);
    EXPECT_EQ(gear.partner[GearStat::MaxSp], 12);
    EXPECT_EQ(gear.tamer[GearStat::MaxSp], 0);

    const test::Speaking english(core::Language::English);
    EXPECT_THAT(gear.Describe(),
                ElementsAre(Line("Partner · Attack", "+25%"), Line("Partner · Critical chance", "12%  (×1.5)"),
                            Line("Partner · Max HP", "+10%"), Line("Tamer · Damage taken", "−50%"),
                            Line("Tamer · HP regen", "+0.7/s"), Line("Tamer · Max SP", "+12"),
                            "<color=#A8402C>Crown: no effect yet (needs Lv. 20)</color>"));
    // The same gear answers in Thai, so names are chosen when Describe runs and not when the gear
    // is summed.
    const test::Speaking thai(core::Language::Thai);
    EXPECT_EQ(gear.Describe().back(), "<color=#A8402C>มงกุฎ ยังไม่มีผล (ต้อง Lv. 20)</color>");
    EXPECT_EQ(gear.Describe()[4], Line("เทมเมอร์ · ฟื้นฟู HP", "+0.7/วิ"));
}

TEST(WornGear, ALineTooSmallToShowIsLeftOut) {
    const test::Speaking english(core::Language::English);
    // The ring's 250 attack reads as +25%, a tenth of a percent per point. So 0.4 gives 0.04%,
    // which rounds to nothing, and 0.6 gives 0.06%, which shows as +0.1%.
    for (const auto& [attack, lines] : {std::pair("+0.4", 0u), std::pair("+0.6", 1u)}) {
        core::ItemCatalog catalog = Catalog();
        catalog.items[0].mainStatValue = attack;
        catalog.items[0].bonuses.clear();
        const std::vector<std::string> worn = {"ring_a"};
        const std::vector<std::string> described = WornGear::Sum(catalog, worn, 1).Describe();
        EXPECT_EQ(described.size(), lines) << attack;
        if (lines) EXPECT_EQ(described[0], Line("Partner · Attack", "+0.1%"));
    }
}

TEST(StatLine, AnUntranslatedLabelIsNamedFromTheTableAfterTrimming) {
    const test::Speaking english(core::Language::English);
    EXPECT_EQ((StatLine{.label = "  โชค "}.Label()), "Luck");
    EXPECT_EQ((StatLine{.label = "ต้านเวทย์"}.Label()), "Magic resist");
    // Trimming serves the lookup alone: a label that is not in the table comes back with its
    // spaces.
    EXPECT_EQ((StatLine{.label = " พลังพิเศษ "}.Label()), " พลังพิเศษ ");
    EXPECT_EQ((StatLine{.label = "โชค", .labelEn = "Fortune"}.Label()), "Fortune");
    EXPECT_EQ((ItemDefinition{.mainStatLabel = "ความเร็วเคลื่อนที่"}.MainStatLabel()), "Move speed");
}

}  // namespace
}  // namespace game
