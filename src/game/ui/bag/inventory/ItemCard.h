#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// The bag's right page: all about the selected item, and what can be done with it.
class ItemCard final : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { pendingSellTime.reset(); }

    /// Null when the bag lists nothing.
    void Show(const core::ItemDefinition* selected);

private:
    static constexpr double SellConfirmSeconds = 2.5;

    void AddHeading() const;
    /// Tells how far below the top they end.
    float AddStats() const;
    void RefreshButtons() const;
    void Sell();

    core::ItemDefinition item;
    /// When the first of a sale's two taps came.
    std::optional<double> pendingSellTime;
    engine::Widget detailContent, facts;
    Ref<engine::Text> detailEmpty;
    Ref<engine::UiImage> lockIcon;
    engine::WidgetOf<engine::Button> equipButton, useButton, upgradeButton, sellButton;
};

}  // namespace game
