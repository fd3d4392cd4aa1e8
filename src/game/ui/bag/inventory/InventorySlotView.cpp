/*
 * Draws one grid cell on a button that is kept and reused. Bind and Clear both go through Reset,
 * which shows the button, removes the parts of the last use and sets the frame; Bind then adds
 * icon, glow, marks and amount. The old glow goes with those parts, which is why SetSelected needs
 * a bound cell.
 */
#include "game/ui/bag/inventory/InventorySlotView.h"

#include "game/field/items/BagActions.h"

namespace game {

using engine::Anchor, engine::Inset, engine::Margins;

InventorySlotView::InventorySlotView(const engine::Widget& grid, int index, engine::Widget::Action onClick)
    : button(
          grid.AddPicture(fmt::format("Slot_{}", index), engine::Sized(0, 0), nullptr).AsButton(std::move(onClick))) {
    // Empty cells are not interactable, and the white tint keeps them from being dimmed for it.
    button->disabledTint = Color::White;
}

void InventorySlotView::Bind(const core::ItemDefinition& def, int count) {
    Reset(BagTheme::SlotFrame(def.rarity));
    button->interactable = true;
    const auto icon = button.AddPicture("Icon", {}, nullptr);
    // The icon spans the middle 70% of the cell, 98 of 140, and so follows either grid density.
    icon.Area().SetAnchors(Vec2(.15f), Vec2(.85f));
    Skin::ShowItem(*icon, &def);
    glow = BagTheme::AddArt(button, "Glow", Inset(Margins::All(-10)), "slot_glow");
    if (BagActions::IsEquipped(def))
        BagTheme::AddArt(button, "Equipped", {Anchor::TopLeft, {4, -4}, {34, 34}}, "mark_equipped");
    if (BagActions::IsLocked(def))
        BagTheme::AddArt(button, "Locked", {Anchor::TopRight, {-4, -4}, {34, 34}}, "mark_locked");
    // A level takes the place of the count: level 12 with 3 owned shows only "Lv.12". A single
    // item without a level gets no plate.
    if (def.level > 0) return AddAmount(fmt::format("Lv.{}", def.level), Anchor::BottomLeft);
    if (count > 1) AddAmount(std::to_string(count), Anchor::BottomRight);
}

void InventorySlotView::AddAmount(const std::string& text, Anchor corner) const {
    constexpr float Edge = 6.f, Height = 30.f, Padding = 16.f;
    const Vec2 at(corner == Anchor::BottomLeft ? Edge : -Edge, Edge);
    const auto plate = button.AddBox("Amount", {corner, at, {0, Height}}, BagTheme::Outline.WithAlpha(.8f));
    const auto label = plate.AddLabel("Text", {}, text, {.size = 23, .color = BagTheme::Cream, .wrap = false});
    // Set after the label exists, because the width is measured from its text: 40 wide gives a
    // plate of 56.
    plate.Area().SetWidth(label->PreferredWidth() + Padding);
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
