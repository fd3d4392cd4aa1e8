/*
 * Lays the category tabs out in a row and restyles them for the chosen category. AddAll makes them
 * idle and without captions. Refresh sets the skin, height, colours and wording, so it has to run
 * on each tab before the row reads properly.
 */
#include "game/ui/bag/inventory/CategoryTab.h"

namespace game {
namespace {

using namespace BagTheme;
using core::ItemCategory, engine::Anchor;

constexpr float ActiveHeight = 96.f, IdleHeight = 84.f, Gap = 4.f;

// The widths and gaps add up to 984, the width of the strip that InventoryPanel gives them: 156 +
// 190 + 226 + 196 + 200 + 4 * 4.
constexpr struct {
    ItemCategory category;
    std::string_view icon;
    float width;
} Tabs[] = {{ItemCategory::All, "tab_all", 156},
            {ItemCategory::Equipment, "tab_equipment", 190},
            {ItemCategory::Consumable, "tab_consumable", 226},
            {ItemCategory::Material, "tab_material", 196},
            {ItemCategory::Monster, "tab_monster", 200}};

}  // namespace

// onClick is copied into each button with its category bound, so the caller's function need not
// outlive this call.
std::vector<CategoryTab> CategoryTab::AddAll(const Widget& strip, const std::function<void(ItemCategory)>& onClick) {
    std::vector<CategoryTab> tabs;
    for (float x = 0.f; const auto& [category, icon, width] : Tabs) {
        const std::string name = fmt::format("Tab{}", tabs.size());
        CategoryTab& tab = tabs.emplace_back();
        tab.category = category;
        tab.background = AddArt(strip, name, {Anchor::BottomLeft, {x, 0}, {width, IdleHeight}}, "bag_tab_idle")
                             .AsButton(std::bind_front(onClick, category));
        tab.icon = AddArt(tab.background, "Icon", {Anchor::Left, {14, -2}, {36, 36}}, icon);
        tab.label = tab.background.AddLabel("Label", engine::Inset({54, 6, 10, 12}), "", OnPaper(23));
        tab.label->lineSpacing = TightLines;
        x += width + Gap;
    }
    return tabs;
}

void CategoryTab::Refresh(ItemCategory chosen) const {
    const bool active = category == chosen;
    background.Face().sprite = Art(active ? "bag_tab_active" : "bag_tab_idle");
    background.Area().SetHeight(active ? ActiveHeight : IdleHeight);
    icon->color = active ? Text : CreamDim;
    label->color = active ? Text : Cream;
    label->SetText(core::BagRules::CategoryName(category));
}

}  // namespace game
