#include "game/ui/bag/inventory/InventoryPanel.h"

#include "base/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/state/SaveSession.h"
#include "game/ui/bag/inventory/BagHeader.h"
#include "game/ui/bag/inventory/ItemCard.h"

namespace game {
namespace {

using namespace BagTheme;
using core::ItemCategory, engine::Anchor;

constexpr struct Density {
    int columns;
    float cell, spacing;
} Normal{6, 140.f, 14.f}, Dense{8, 104.f, 11.f};
constexpr int MinRows = 5;
constexpr int LongestQuery = 40;
constexpr float TabActiveHeight = 96.f, TabIdleHeight = 84.f, TabStep = 192.f;

constexpr std::pair<ItemCategory, std::string_view> Categories[] = {{ItemCategory::All, "tab_all"},
                                                                    {ItemCategory::Equipment, "tab_equipment"},
                                                                    {ItemCategory::Consumable, "tab_consumable"},
                                                                    {ItemCategory::Material, "tab_material"},
                                                                    {ItemCategory::Monster, "tab_monster"}};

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
    tabs = frame.AddArea("Tabs", {Anchor::TopLeft, {44, -116}, {960, TabActiveHeight}});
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
    outOfDate |= std::exchange(lastEggCount, eggs) != eggs || (eggs > 0 && Time::Real() >= nextEggRefresh);
}

void InventoryPanel::Refresh() {
    nextEggRefresh = Time::Real() + 1;
    entries = listing.Entries();
    auto selected = std::ranges::find(entries, selectedId, [](const auto& entry) { return entry.def.id; });
    if (selected == entries.end()) selected = entries.begin();
    selectedId = entries.empty() ? "" : selected->def.id;
    card->Show(entries.empty() ? nullptr : &selected->def);
    RefreshTabs();
    RefreshToolbar();
    RefreshGrid();
}

void InventoryPanel::RefreshTabs() {
    for (int index = 0; const auto& [category, icon] : Categories) {
        if (index == std::ssize(tabs.Owner().Children())) {
            const auto choose = Changing([this, category] {
                listing.category = category;
                grid->SetOffset(0.f);
            });
            AddArt(tabs, fmt::format("Tab{}", index), {Anchor::BottomLeft, {TabStep * index, 0}, {TabStep - 6, 0}},
                   "bag_tab_idle")
                .AsButton(choose);
        }
        const Widget tab(*tabs.Owner().Children()[index++]);
        const bool active = category == listing.category;
        tab.Face().sprite = Art(active ? "bag_tab_active" : "bag_tab_idle");
        tab.Area().SetHeight(active ? TabActiveHeight : TabIdleHeight);
        tab.Clear();
        AddArt(tab, "Icon", {Anchor::Top, {0, -12}, {32, 32}}, icon)->color = active ? Text : CreamDim;
        tab.AddLabel("Label", {Anchor::Top, {0, -42}, {170, 34}}, core::BagRules::CategoryName(category),
                     OnPaper(24, engine::Align::Center, active ? Text : Cream));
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

    const int capacity = SaveSession::Current().Data.bagCapacity, listed = std::ssize(entries);
    const bool unfiltered = listing.Unfiltered();
    const int rows = (std::max(unfiltered ? capacity : columns * MinRows, listed) + columns - 1) / columns;
    const int cells = (unfiltered ? rows + 1 : rows) * columns;
    for (int index = std::ssize(slots); index < cells; ++index)
        slots.emplace_back(grid, index, Changing([this, index] { selectedId = entries.at(index).def.id; }));

    for (int index = 0; const InventorySlotView& slot : slots) {
        if (index < listed) {
            slot.Bind(entries[index].def, entries[index].count, entries[index].def.id == selectedId);
        } else {
            index < cells ? slot.Clear(unfiltered && index >= capacity) : slot.Hide();
        }
        ++index;
    }
}

}  // namespace game
