/*
 * Builds a row per quick slot and keeps its icon and text up to date while the tab is shown. Build
 * makes the widgets and stores references to them in slot order; OnFrame then reads the bar and
 * fills them in. An item picked or used elsewhere thus shows up without a rebuild.
 */
#include "game/ui/menu/tabs/ItemsTab.h"

#include "game/field/items/ItemUseService.h"
#include "game/ui/hud/items/QuickItemBar.h"

namespace game {

using engine::Anchor;

void ItemsTab::Build(const MenuPage& page) {
    // The old references belong to the previous page. Clearing them before the check for the bar
    // also leaves OnFrame nothing to loop over when there is no bar, which it doesn't test for
    // itself.
    rows.clear();
    page.AddHeading(Loc::T("ไอเทมด่วน (ปุ่ม 1–5)", "Quick items (keys 1–5)"));
    page.AddText(
        Loc::T("ปุ่ม 1–5 บนคีย์บอร์ด (หรือแตะช่องที่แถบไอเทมด้านล่างของหน้าจอ) ใช้ไอเทมที่เลือกไว้ แตะ \"เปลี่ยน\" "
               "เพื่อเลือกไอเทมให้แต่ละช่อง บนมือถือกดช่องค้างไว้ก็เปลี่ยนได้ ส่วน Tab = สลับคู่หู, Q = สลับตัวที่คุม",
               "Keys 1–5 on the keyboard (or tap a slot on the item bar at the bottom of the screen) use the "
               "chosen item. Tap \"Change\" to pick an item for each slot; on mobile you can also hold a slot. "
               "Tab = switch partner, Q = switch who you control."),
        28, Skin::Dim, 84, 120);
    if (!QuickItemBar::Instance()) return page.AddOnlyInGame(230);

    for (int slot = 0; slot < QuickItemBar::SlotCount; ++slot) {
        const auto row = page.AddRow(fmt::format("ItemRow{}", slot), 220.f + 94.f * slot, 84);
        MenuPage::AddCell(row, "Key", 24, 200, Loc::T("ปุ่ม ", "Key ") + std::to_string(slot + 1), 40, Skin::Gold);
        // Icon and text start out blank. Rows must be added in slot order, since OnFrame takes the
        // slot from the position in `rows`.
        rows.push_back({row.AddPicture("Icon", {Anchor::Left, {230, 0}, {66, 66}}, nullptr),
                        MenuPage::AddCell(row, "Item", 316, 520, "", 36)});
        Skin::AddButton(row, "Change", {Anchor::Right, {-16, 0}, {220, 60}}, Loc::T("เปลี่ยน", "Change"),
                        [slot] { QuickItemBar::Instance()->OpenPicker(slot); }, {Skin::Finish::Gold, 34});
    }
    // Fills the new rows at once, so they don't appear blank until the next frame.
    OnFrame();
}

void ItemsTab::OnFrame() {
    for (int slot = 0; const auto& [icon, item] : rows) {
        const std::string id = QuickItemBar::Instance()->GetItem(slot++);
        Skin::Show(*icon, QuickItemBar::IconOf(id));
        item->SetText(id.empty() ? Loc::T("ว่าง", "Empty")
                                 : fmt::format("{}   x{}", QuickItemBar::NameOf(id), ItemUseService::Count(id)));
    }
}

}  // namespace game
