/*
 * Declares a row with one public control, the buy button, which other code can reach, while its
 * icon and its three texts stay private to it.
 */
#pragma once

#include "core/tables/Shop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/ui/hud/ElementIconSet.h"

namespace game {

/// One offer in the shop's window.
class ShopRow final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const core::ShopOffer& offer, const ElementIconSet& orbs) const;

    Ref<engine::Button> buy;

private:
    Ref<engine::UiImage> icon;
    Ref<engine::Text> name, description, price;
};

}  // namespace game
