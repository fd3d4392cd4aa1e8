/*
 * Builds the pop-up list for one quick slot: a dimmed backdrop, a titled panel and a row for each
 * assignable item, with a last row for "none". Build lays out the frame and hands each row to
 * AddRow. The list changes nothing itself: a tapped row passes its id to `choose`, and whoever
 * receives the returned widget must close it.
 */
#include "game/ui/hud/items/QuickItemPicker.h"

#include "engine/ui/canvas/Canvas.h"
#include "game/field/items/ItemUseService.h"
#include "game/skin/TitleBar.h"
#include "game/ui/hud/items/QuickItemBar.h"

namespace game {
namespace {

using engine::Align, engine::Anchor;

constexpr int SortingOrder = 701;
// One more than the items, for the "none" row: 4 + 1 = 5, which makes the panel 84 * 5 + 130 = 550
// high.
constexpr int Rows = QuickItemBar::Assignable.size() + 1;
constexpr float RowStep = 84.f;
constexpr Color Gold{1.f, .88f, .35f}, Grey{.6f, .6f, .65f}, ChosenRow{.45f, .35f, .08f};

}  // namespace

engine::Widget QuickItemPicker::Build(Entity& canvas) const {
    const engine::Widget picker = engine::Widget(canvas).AddArea("Picker");
    picker.Owner().Add<engine::Canvas>(SortingOrder);
    picker.AddDim("PickerDim", .45f, close);

    const auto panel = picker.AddPanel("PickerPanel", engine::Sized(620.f, RowStep * Rows + 130.f));
    panel.Owner().Add<TitleBar>();
    panel.AddLabel("Title", {Anchor::StretchTop, {0.f, -10.f}, {0.f, 80.f}},
                   Loc::T("เลือกไอเทมสำหรับปุ่ม ", "Choose an item for slot ") + std::to_string(slot + 1),
                   {.size = 40.f, .color = Gold});
    int row = 0;
    for (const std::string_view itemId : QuickItemBar::Assignable) AddRow(panel, row++, itemId);
    AddRow(panel, row, "");
    return picker;
}

void QuickItemPicker::AddRow(const engine::Widget& panel, int row, std::string_view itemId) const {
    // Row 0 is placed at -92, below the title, and row 4 at -428. Rows 74 high on a step of 84
    // leave gaps of 10.
    const engine::Placement place{Anchor::Top, {0.f, -RowStep * static_cast<float>(row) - 92.f}, {560.f, 74.f}};
    // The callback is copied into the button, so it outlives this struct. The id is bound as a
    // mere view, which holds because the ids are string literals.
    const auto button = panel.AddButton(fmt::format("Row{}", row), place, "", std::bind_front(choose, itemId),
                                        {.color = itemId == current ? ChosenRow : engine::Palette::Row});
    const std::string name =
        itemId.empty() ? Loc::T("ไม่ใส่ (ช่องว่าง)", "None (empty slot)") : QuickItemBar::NameOf(itemId);
    button.AddLabel("Label", engine::Inset({84.f, 0.f, 130.f, 0.f}), name, {.size = 34.f, .align = Align::Left});
    if (itemId.empty()) return;

    const int count = ItemUseService::Count(itemId);
    button.AddPicture("Icon", {Anchor::Left, {10.f, 0.f}, {60.f, 60.f}}, QuickItemBar::IconOf(itemId));
    // An item the player has run out of is greyed in its count, but can still be chosen.
    button.AddLabel("Count", engine::Inset({0.f, 0.f, 18.f, 0.f}), fmt::format("x{}", count),
                    {.size = 34.f, .color = count > 0 ? Gold : Grey, .align = Align::Right});
}

}  // namespace game
