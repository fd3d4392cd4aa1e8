#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

class ItemUseService;

/// One button of the quick item bar, which tells a tap from a long press.
class QuickSlot final : public Component, public engine::PressHandler {
public:
    Event<> Tapped, LongPressed;
    /// Empty for an empty slot.
    std::string itemId;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { downAt.reset(); }
    void OnPointerExit(const engine::PointerEvent&) override { downAt.reset(); }

    void Assign(std::string id);
    void Show(const ItemUseService& items) const;

private:
    Ref<engine::Button> button;
    Ref<engine::UiImage> face, icon;
    Ref<engine::Text> countText, rescueText;

    std::optional<double> downAt;
    /// The release that ends a long press is no tap.
    bool heldLong = false;
    Subscription clicked;
};

}  // namespace game
