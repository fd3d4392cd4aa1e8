/*
 * Lays out one item's picture, name, rarity, stats and description at fixed places on a page, with
 * a button that toggles whether it is worn. The button's look, caption and whether it can be
 * pressed are read from BagActions once, while the card is built, so a change in what is worn
 * shows only on a card built anew.
 */
#include "game/ui/bag/character/GearCard.h"

#include "base/Text.h"
#include "game/field/items/BagActions.h"

namespace game {
namespace {

using namespace BagTheme;
using engine::Align, engine::Anchor;

// A part that the item lacks leaves no line, not even a blank one, since Join puts breaks only
// between the lines pushed here.
std::string Stats(const core::ItemDefinition& item) {
    std::vector<std::string> lines;
    if (item.requiredLevel > 0) {
        lines.push_back(fmt::format("<color={}>{}{}</color>", BagActions::MeetsLevel(item) ? "#2F7A2A" : "#A8402C",
                                    Loc::T("ต้องการเลเวลเทมเมอร์ ", "Requires Tamer Lv. "), item.requiredLevel));
    }
    if (!item.mainStatLabel.empty())
        lines.push_back(fmt::format("<b>{}   {}</b>", item.MainStatLabel(), item.mainStatValue));
    for (const core::StatLine& bonus : item.bonuses)
        lines.push_back(fmt::format("{}   <color=#2F7A2A>{}</color>", bonus.Label(), bonus.value));
    return base::Join(lines, "\n");
}

}  // namespace

void AddGearCard(const Widget& page, const core::ItemDefinition& item) {
    AddItem(page, "ItemFrame", Centred({644, 200}, {128, 128}), item, .75f);
    page.AddLabel("ItemName", FromLeft({728, 160}, {300, 44}), item.Name(), OnPaper(26, Align::Left))->bold = true;
    AddRarityPill(page, FromLeft({728, 210}, {110, 36}), item.rarity, 20);
    if (item.level > 0) {
        page.AddLabel("ItemLevel", FromLeft({852, 210}, {180, 36}),
                      fmt::format("Lv.{} / {}", item.level, item.MaxLevel()), OnPaper(20, Align::Left, TextDim));
    }
    page.AddLabel("ItemStats", {Anchor::TopLeft, {580, -282}, {450, 150}}, Stats(item), OnPaper(20, Align::TopLeft));
    page.AddLabel("ItemDesc", {Anchor::TopLeft, {580, -438}, {450, 70}}, item.Description(),
                  OnPaper(17, Align::TopLeft, TextDim));
    // The handler keeps a reference to the item, so the definition must outlive the button; a
    // temporary copy would be gone by the time of the click.
    AddWoodButton(page, "Equip", Centred({805, 554}, {320, 84}),
                  BagActions::IsEquipped(item) ? "bag_btn_brown" : "bag_btn_green", BagActions::EquipLabel(item), 28,
                  [&item] { BagActions::ToggleEquip(item); })
        ->interactable = BagActions::CanEquip(item);
}

}  // namespace game
