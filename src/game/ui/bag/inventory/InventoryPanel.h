/*
 * Declares the bag's window and its state: what to list, what was last listed, and the widgets
 * that show it.
 */
#pragma once

#include "game/ui/bag/BagScreen.h"
#include "game/ui/bag/inventory/BagListing.h"
#include "game/ui/bag/inventory/CategoryTab.h"
#include "game/ui/bag/inventory/InventorySlotView.h"

namespace game {

class ItemCard;

/// The bag: everything the player carries, to be searched, sorted, worn, used and sold.
class InventoryPanel final : public BagScreen {
public:
    InventoryPanel() : BagScreen({1800, 1100}) {}

private:
    void Build() override;
    void Refresh() override;
    void Watch() override;

    void BuildToolbar(const engine::Widget& page);
    void RefreshToolbar() const;
    void RefreshGrid();
    void Select(int index);
    void RefreshSelectedEgg();

    BagListing listing;
    std::vector<BagListing::Entry> entries;
    // Kept as an id because Refresh rebuilds entries, and an index could then point at another
    // item.
    std::string selectedId;
    bool dense = false;
    std::size_t lastEggCount = 0;
    double nextEggRefresh = 0;

    std::vector<CategoryTab> tabs;
    engine::Widget filterButton, sortButton, orderIcon;
    Ref<engine::InputField> searchInput;
    engine::WidgetOf<engine::ScrollView> grid;
    // Only grows. The cell at an index shows the entry at the same index, if there is one.
    std::vector<InventorySlotView> slots;
    Ref<ItemCard> card;
};

}  // namespace game
