/*
 * Connects five quick slots to taps, number keys, the item picker and the save. Taps and keys both
 * end in UseSlot, which uses the slot's item, or opens the picker if there is none. A long press
 * opens the picker whatever the slot holds. The picker's choice comes back through SetItem, which
 * updates the slot and then saves the whole row.
 */
#include "game/ui/hud/items/QuickItemBar.h"

#include "base/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/field/items/ItemUseService.h"
#include "game/state/SaveSession.h"
#include "game/ui/hud/items/QuickItemPicker.h"

namespace game {
namespace {

using engine::Key;

constexpr std::array<Key, QuickItemBar::SlotCount> SlotKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                                            Key::Digit5};

struct ItemName {
    std::string_view id, th, en;
};

constexpr ItemName Names[] = {
    {"bond_tonic", "โทนิกสายใย", "Bond Tonic"},
    {"incubator_warmth", "ไออุ่นฟักไข่", "Incubator Warmth"},
    {"hatch_catalyst", "ตัวเร่งฟักไข่", "Hatch Catalyst"},
    {"nest_slot", "ช่องรังไข่เพิ่ม", "Extra Nest Slot"},
    {"", "ว่าง", "Empty"},
};

// A saved entry counts even when it is empty, so a slot the player cleared stays clear. The
// defaults serve only slots past the end of the saved list, and as there are four of them, the
// fifth slot (index 4) starts empty.
std::string SavedItem(std::size_t slot) {
    const SaveSession* session = SaveSession::Instance();
    if (session && slot < session->Data.quickItems.size()) return session->Data.quickItems[slot];
    return slot < QuickItemBar::Assignable.size() ? std::string(QuickItemBar::Assignable[slot]) : "";
}

}  // namespace

TIRVAST_COMPONENT(QuickItemBar);

// An id without an entry in the table is returned as it is.
std::string QuickItemBar::NameOf(std::string_view itemId) {
    const auto* name = std::ranges::find(Names, itemId, &ItemName::id);
    return name == std::end(Names) ? std::string(itemId) : Loc::T(name->th, name->en);
}

std::shared_ptr<engine::Sprite> QuickItemBar::IconOf(std::string_view itemId) {
    return base::Contains(Assignable, itemId) ? Assets::Find<engine::Sprite>(fmt::format("Items/{}", itemId)) : nullptr;
}

void QuickItemBar::Describe(Fields& fields) {
    fields.Required("items", items);
    fields.Required("slots", slots);
}

void QuickItemBar::OnCreate() {
    instance = this;
    for (int slot = 0; slot < SlotCount; ++slot) {
        slots[slot]->Assign(SavedItem(slot));
        presses += slots[slot]->Tapped.Subscribe([this, slot] { UseSlot(slot); });
        presses += slots[slot]->LongPressed.Subscribe([this, slot] { OpenPicker(slot); });
    }
}

void QuickItemBar::OnEnable() {
    for (int slot = 0; slot < SlotCount; ++slot)
        keys.emplace_back(SlotKeys[slot], [this, slot] { UseSlot(slot); }).Enable();
}

void QuickItemBar::OnFrame() {
    for (const Ref<QuickSlot>& slot : slots) slot->Show(*items);
    if (picker && engine::Input::Pressed(Key::Escape)) ClosePicker();
}

void QuickItemBar::SetItem(int slot, std::string_view itemId) {
    if (!IsSlot(slot)) return;
    slots[slot]->Assign(std::string(itemId));

    // All five are written, or those that still hold their first items would come back empty.
    SaveSession* save = SaveSession::Instance();
    // Without a session the choice still shows in the slot, but is not kept.
    if (!save) return;
    save->Data.quickItems.clear();
    for (const Ref<QuickSlot>& each : slots) save->Data.quickItems.push_back(each->itemId);
    save->Persist();
}

void QuickItemBar::UseSlot(int slot) {
    const std::string itemId = GetItem(slot);
    // An index that is no slot also gives an empty id, and OpenPicker then ignores it.
    if (itemId.empty()) return OpenPicker(slot);
    items->Use(itemId);
}

void QuickItemBar::OpenPicker(int slot) {
    if (!IsSlot(slot)) return;
    // Any list still open goes first, since `picker` can hold only one and the older would be left
    // on screen.
    ClosePicker();
    const auto choose = [this, slot](std::string_view itemId) {
        SetItem(slot, itemId);
        ClosePicker();
    };
    const QuickItemPicker list{
        .slot = slot, .current = GetItem(slot), .choose = choose, .close = [this] { ClosePicker(); }};
    picker = list.Build(Owner().GetInParents<engine::Canvas>()->Root().Owner());
}

void QuickItemBar::ClosePicker() {
    if (!picker) return;
    // Hidden at once, because the entity itself lasts until the end of the frame.
    picker.SetShown(false);
    picker.Owner().Destroy();
}

}  // namespace game
