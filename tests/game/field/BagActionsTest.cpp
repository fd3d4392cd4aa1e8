/*
 * Drives the bag's actions on gear, rings and eggs against a player record held in memory, then
 * reads the outcome from that record and from the posted notices. Equip and lock are toggles, so a
 * second call on the same item undoes the first. The notices pile up through a test, so their
 * order and number also show which refusals were silent.
 */
#include "game/field/items/BagActions.h"

#include <gmock/gmock.h>

#include "core/Speaking.h"
#include "game/field/OfflinePlayer.h"
#include "game/state/GameTables.h"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class BagActionsTest : public test::OfflinePlayer {
protected:
    static const core::ItemDefinition& Item(std::string_view id) { return *GameTables().items.Get(id); }

    const test::Speaking english{core::Language::English};
};

TEST_F(BagActionsTest, GearAboveTheTamersLevelIsRefusedButWhatIsWornComesOff) {
    const auto& bow = Item("bow_leaf_wind");
    session.Inventory.Add(bow.id, 1);
    // One level below the bow's bar of 15, so the refusal is tested right at its edge.
    Record().tamer.level = 14;
    EXPECT_EQ(BagActions::LevelShort(bow), "Needs Lv. 15");
    BagActions::ToggleEquip(bow);
    EXPECT_THAT(Record().equippedItems, IsEmpty());
    EXPECT_THAT(notices, ElementsAre("Your Tamer must be level 15 to wear Leafwind Bow"));

    Record().tamer.level = 15;
    BagActions::ToggleEquip(bow);
    // The level bar holds for putting on, not for taking off: a worn bow stays toggleable at level
    // 1, or gear could get stuck on a Tamer whose level fell.
    Record().tamer.level = 1;
    EXPECT_TRUE(BagActions::CanEquip(bow));
    BagActions::ToggleEquip(bow);
    EXPECT_THAT(Record().equippedItems, IsEmpty());
    EXPECT_THAT(notices, ElementsAre(notices[0], "Equipped Leafwind Bow", "Unequipped Leafwind Bow"));

    BagActions::ToggleEquip(Item("magma_ring"));
    EXPECT_EQ(notices.size(), 3u) << "what is not owned is not worn, and nothing is said";
}

TEST_F(BagActionsTest, ASecondRingTakesTheFirstOff) {
    for (const char* ring : {"traveler_ring", "deepwood_ring"}) session.Inventory.Add(ring, 1);
    Record().tamer.level = 5;
    BagActions::ToggleEquip(Item("traveler_ring"));
    // The single expected id proves both halves: the second ring is worn and the first has left
    // the list.
    BagActions::ToggleEquip(Item("deepwood_ring"));
    EXPECT_THAT(Record().equippedItems, ElementsAre("deepwood_ring"));
}

TEST_F(BagActionsTest, OnePieceIsSoldForItsGroupedPriceUnlessWornOrLocked) {
    const auto& bow = Item("bow_leaf_wind");
    // Two are owned so that one would be spare while the other is worn; the sale is refused all
    // the same.
    session.Inventory.Add(bow.id, 2);
    Record().tamer.level = 15;
    BagActions::ToggleEquip(bow);
    EXPECT_FALSE(BagActions::Sell(bow)) << "worn";
    BagActions::ToggleEquip(bow);
    BagActions::ToggleLock(bow);
    EXPECT_FALSE(BagActions::Sell(bow)) << "locked";
    BagActions::ToggleLock(bow);
    EXPECT_EQ(Record().purse.gold, 0);

    ASSERT_TRUE(BagActions::Sell(bow));
    EXPECT_EQ(Record().purse.gold, 1200);
    EXPECT_EQ(session.Inventory.Count(bow.id), 1);
    EXPECT_EQ(notices.back(), "Sold Leafwind Bow for 1,200 " + core::Purse::CurrencyName());
    // Skips the equip and unequip notices in front and the sale at the end. Just the two lock
    // notices remain between, so both refused sales said nothing.
    EXPECT_THAT(std::vector(notices.begin() + 2, notices.end() - 1),
                ElementsAre("Locked Leafwind Bow", "Unlocked Leafwind Bow"));

    // A copy, so the zero price does not reach the shared item table.
    core::ItemDefinition priceless = bow;
    priceless.sellPrice = 0;
    EXPECT_FALSE(BagActions::CanSell(priceless));

    const std::size_t said = notices.size();
    BagActions::ToggleLock(Item("magma_ring"));
    EXPECT_THAT(Record().lockedItems, IsEmpty()) << "what is not owned is not locked";
    EXPECT_EQ(notices.size(), said);
}

TEST_F(BagActionsTest, AnEggIsOwnedOnlyThroughTheHatchery) {
    core::ItemDefinition egg = Item("bond_tonic");
    egg.id = std::string(BagActions::EggPrefix) + "floret";
    // The egg's id does lie in the bag, yet Owned gives 0, because eggs are counted by the
    // hatchery and not by the inventory.
    session.Inventory.Add(egg.id, 1);
    EXPECT_TRUE(BagActions::IsEgg(egg));
    EXPECT_EQ(BagActions::Owned(egg), 0) << "no hatchery in this scene";
    EXPECT_FALSE(BagActions::Use(egg));
    EXPECT_EQ(notices.back(), "Can't use " + egg.Name() + " right now");
}

}  // namespace
}  // namespace game
