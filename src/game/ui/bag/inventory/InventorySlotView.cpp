#include "game/ui/bag/inventory/InventorySlotView.h"

#include "game/field/items/BagActions.h"

namespace game {

using engine::Anchor, engine::Inset, engine::Margins;

InventorySlotView::InventorySlotView(const engine::Widget& grid, int index, engine::Widget::Action onClick)
    : button(
          grid.AddPicture(fmt::format("Slot_{}", index), engine::Sized(0, 0), nullptr).AsButton(std::move(onClick))) {
    button->disabledTint = Color::White;
}

void InventorySlotView::Bind(const core::ItemDefinition& def, int count, bool selected) const {
    Reset(BagTheme::SlotFrame(def.rarity));
    button->interactable = true;
    const auto icon = button.AddPicture("Icon", {}, nullptr);
    icon.Area().SetAnchors(Vec2(.15f), Vec2(.85f));
    Skin::ShowItem(*icon, &def);
    if (selected) BagTheme::AddArt(button, "Glow", Inset(Margins::All(-10)), "slot_glow");
    if (BagActions::IsEquipped(def))
        BagTheme::AddArt(button, "Equipped", {Anchor::TopLeft, {4, -4}, {34, 34}}, "mark_equipped");
    if (BagActions::IsLocked(def))
        BagTheme::AddArt(button, "Locked", {Anchor::TopRight, {-4, -4}, {34, 34}}, "mark_locked");
    if (def.level <= 0 && count <= 1) return;
    engine::LabelLook look = BagTheme::OnWood(24);
    look.align = def.level > 0 ? engine::Align::Left : engine::Align::Right;
    button.AddLabel("Amount", {Anchor::StretchBottom, {0, 6}, {0, 34}, Margins::Sides(14)},
                    def.level > 0 ? fmt::format("Lv.{}", def.level) : std::to_string(count), look);
}

void InventorySlotView::Clear(bool locked) const {
    Reset(Skin::Art(locked ? "BagSlots/slot_locked" : "BagSlots/slot_normal"));
    button->interactable = false;
}

void InventorySlotView::Reset(std::shared_ptr<engine::Sprite> skin) const {
    button.SetShown(true);
    button.Clear();
    Skin::Show(button.Face(), std::move(skin));
}

}  // namespace game
