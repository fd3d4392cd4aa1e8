#pragma once

#include <list>

#include "engine/input/ButtonAction.h"
#include "engine/ui/kit/Widget.h"
#include "game/ui/hud/items/QuickSlot.h"

namespace game {

/// The five items at the bottom of the screen, used by a tap or by the keys 1 to 5.
class QuickItemBar final : public Component {
public:
    static constexpr int SlotCount = 5;
    /// Also what the first slots hold until the player chooses.
    static constexpr std::array<std::string_view, 4> Assignable{"bond_tonic", "incubator_warmth", "hatch_catalyst",
                                                                "nest_slot"};

    /// Null in a scene without a HUD.
    static QuickItemBar* Instance() { return instance; }
    static std::string NameOf(std::string_view itemId);
    /// Null for what cannot be assigned.
    static std::shared_ptr<engine::Sprite> IconOf(std::string_view itemId);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { keys.clear(); }

    /// Empty for an empty slot, and for an index that is no slot.
    std::string GetItem(int slot) const { return IsSlot(slot) ? slots[slot]->itemId : ""; }
    void SetItem(int slot, std::string_view itemId);
    void UseSlot(int slot);

    void OpenPicker(int slot);
    void ClosePicker();
    /// Until the end of the frame in which it closed, so that Escape closes nothing under it as well.
    bool PickerOpen() const { return static_cast<bool>(picker); }

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < SlotCount; }

    static inline Ref<QuickItemBar> instance;

    Ref<ItemUseService> items;
    std::array<Ref<QuickSlot>, SlotCount> slots;
    engine::Widget picker;
    std::list<engine::ButtonAction> keys;
    Subscriptions presses;
};

}  // namespace game
