/*
 * Runs the bag window: toolbar and tabs change the listing, a grid shows its entries, and a card
 * shows the selected one. Build makes the widgets and ties the controls to listing. Refresh
 * rebuilds entries, redraws tabs, toolbar and grid, and restores the selection last, since Select
 * needs the cells already bound. Watch marks the panel outOfDate when the number of eggs changes,
 * and renews the selected egg's card about once a second.
 */
#include "game/ui/bag/inventory/InventoryPanel.h"

#include "base/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/state/SaveSession.h"
#include "game/ui/bag/inventory/BagHeader.h"
#include "game/ui/bag/inventory/EggItem.h"
#include "game/ui/bag/inventory/ItemCard.h"

namespace game {
namespace {

using namespace BagTheme;
using core::ItemCategory, engine::Anchor;

// Both settings fill nearly the same width: 6 * 140 + 5 * 14 = 910 and 8 * 104 + 7 * 11 = 909.
constexpr struct Density {
    int columns;
    float cell, spacing;
} Normal{6, 140.f, 14.f}, Dense{8, 104.f, 11.f};
constexpr int MinRows = 5;
constexpr int LongestQuery = 40;
constexpr double EggRefreshSeconds = 1;

// Returns the icon rather than the button, so that RefreshToolbar can turn the order arrow alone.
Widget AddIconButton(const Widget& page, std::string name, float x, std::string_view icon, Widget::Action onClick) {
    const auto button =
        AddWoodButton(page, std::move(name), FromLeft({x, 90}, {66, 66}), "bag_btn_small", "", 20, std::move(onClick));
    const auto sign = AddArt(button, "Icon", engine::Sized(34, 34), icon);
    sign->color = Cream;
    return sign;
}

}  // namespace

void InventoryPanel::Build() {
    frame.AddArea("Header", {Anchor::StretchTop, {}, {0, 104}}).Owner().Add<BagHeader>();
    AddCloseButton(frame);
    const Widget strip = frame.AddArea("Tabs", {Anchor::TopLeft, {30, -116}, {984, 96}});
    tabs = CategoryTab::AddAll(strip, [this](ItemCategory category) {
        listing.category = category;
        // The scroll offset of the last category would otherwise carry over to the new one.
        grid->SetOffset(0.f);
        outOfDate = true;
    });
    const auto page = AddArt(frame, "Items", {Anchor::BottomLeft, {}, {1044, 898}}, "bag_panel");
    BuildToolbar(page);
    grid = page.AddScroll("Grid", engine::Inset({52, 52, 52, 136}), Text.WithAlpha(.12f));
    grid.AsGrid({.padding = engine::Margins::All(14)}).FitHeight();
    card = AddArt(frame, "Card", {Anchor::BottomRight, {}, {740, 984}}, "bag_panel").Owner().Add<ItemCard>();
}

void InventoryPanel::BuildToolbar(const Widget& page) {
    const auto search = page.AddInput("Search", FromLeft({54, 90}, {250, 60}), "", LongestQuery);
    search.Face().outline = {TextDim, 2};
    searchInput = search;
    listening += search->Changed.Subscribe([this](const std::string& text) {
        // Trimmed, so that spaces alone count as no search and the listing stays unfiltered.
        listing.query = base::Trim(text);
        outOfDate = true;
    });
    filterButton = AddWoodButton(
        page, "Filter", FromLeft({314, 90}, {214, 66}), "bag_btn_brown", "", 26,
        Changing([this] { listing.rarityFloor = (listing.rarityFloor + 1) % BagListing::RarityFloors; }), .6f);
    sortButton = AddWoodButton(page, "Sort", FromLeft({534, 90}, {312, 66}), "bag_btn_brown", "", 26,
                               Changing([this] { listing.sort = (listing.sort + 1) % BagListing::SortModes; }), .6f);
    orderIcon =
        AddIconButton(page, "Order", 854, "ic_order", Changing([this] { listing.ascending = !listing.ascending; }));
    AddIconButton(page, "Density", 926, "ic_grid", Changing([this] { dense = !dense; }));
}

void InventoryPanel::Watch() {
    const std::size_t eggs = HatcheryController::Instance()->Eggs().size();
    outOfDate |= std::exchange(lastEggCount, eggs) != eggs;
    if (Time::Real() >= nextEggRefresh) RefreshSelectedEgg();
}

void InventoryPanel::Refresh() {
    entries = listing.Entries();
    for (const CategoryTab& tab : tabs) tab.Refresh(listing.category);
    RefreshToolbar();
    RefreshGrid();
    // The entries are new, so the selection is found again by id. If the item is gone or filtered
    // out, the first entry takes over.
    const auto selected = std::ranges::find(entries, selectedId, [](const auto& entry) { return entry.def.id; });
    Select(selected == entries.end() ? 0 : selected - entries.begin());
}

void InventoryPanel::Select(int index) {
    // Null when the list is empty, as index 0 is then out of range.
    const core::ItemDefinition* selected = index < std::ssize(entries) ? &entries[index].def : nullptr;
    selectedId = selected ? selected->id : "";
    for (int cell = 0; cell < std::ssize(entries); ++cell) slots[cell].SetSelected(cell == index);
    card->Show(selected);
    RefreshSelectedEgg();
}

void InventoryPanel::RefreshSelectedEgg() {
    nextEggRefresh = Time::Real() + EggRefreshSeconds;
    for (const Egg& egg : HatcheryController::Instance()->Eggs()) {
        // The egg is worded afresh to move its countdown. For other items no id matches and the
        // card stays as it is. The card copies the item, so a local one will do.
        if (const core::ItemDefinition item = EggItem(egg); item.id == selectedId) card->Show(&item);
    }
}

void InventoryPanel::RefreshToolbar() const {
    searchInput->placeholder->SetText(Loc::T("ค้นหา...", "Search..."));
    filterButton.Caption().SetText(listing.FilterName());
    sortButton.Caption().SetText(Loc::T("จัดเรียง : ", "Sort : ") + listing.SortName());
    orderIcon.Owner().SetLocalRotation(Euler(0.f, 0.f, listing.ascending ? 180.f : 0.f));
}

void InventoryPanel::RefreshGrid() {
    const auto [columns, cell, spacing] = dense ? Dense : Normal;
    auto& layout = *grid.Owner().Get<engine::GridLayout>();
    layout.columns = columns;
    layout.cellSize = Vec2(cell);
    layout.spacing = Vec2(spacing);

    const SaveSession* session = SaveSession::Instance();
    const int capacity = session ? session->Data.bagCapacity : 0, listed = std::ssize(entries);
    const bool unfiltered = listing.Unfiltered();
    // Rounds up to whole rows. Unfiltered, a capacity of 50 in 6 columns gives 9 rows, and the
    // extra row makes 60 cells; with no more than 50 entries, cells 50 to 59 are locked. Filtered,
    // there are at least 5 rows and no locked cells.
    const int rows = (std::max(unfiltered ? capacity : columns * MinRows, listed) + columns - 1) / columns;
    const int cells = (unfiltered ? rows + 1 : rows) * columns;
    // Slots are added but not removed; surplus ones are hidden below. The action keeps the index
    // and not the view, which may move when the vector grows.
    for (int index = std::ssize(slots); index < cells; ++index)
        slots.emplace_back(grid, index, [this, index] { Select(index); });

    for (int index = 0; InventorySlotView & slot : slots) {
        if (index < listed) {
            slot.Bind(entries[index].def, entries[index].count);
        } else {
            index < cells ? slot.Clear(unfiltered && index >= capacity) : slot.Hide();
        }
        ++index;
    }
}

}  // namespace game
