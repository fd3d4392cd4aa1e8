#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// One cell of the bag's grid. Most cells stay empty, so its parts are made only when it holds something.
class InventorySlotView {
public:
    InventorySlotView(const engine::Widget& grid, int index, engine::Widget::Action onClick);

    void Bind(const core::ItemDefinition& def, int count);
    /// Only while it is bound.
    void SetSelected(bool selected) const { glow.SetShown(selected); }
    /// A locked one lies beyond the bag's capacity.
    void Clear(bool locked) const;
    void Hide() const { button.SetShown(false); }

private:
    void AddAmount(const std::string& text, engine::Anchor corner) const;
    void Reset(std::shared_ptr<engine::Sprite> skin) const;

    engine::WidgetOf<engine::Button> button;
    engine::Widget glow;
};

}  // namespace game
