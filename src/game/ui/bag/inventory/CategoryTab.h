#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// One of the tabs above the bag's grid.
class CategoryTab {
public:
    /// All of them, from left to right.
    static std::vector<CategoryTab> AddAll(const engine::Widget& strip,
                                           const std::function<void(core::ItemCategory)>& onClick);

    void Refresh(core::ItemCategory chosen) const;

private:
    core::ItemCategory category{};
    engine::Widget background;
    Ref<engine::UiImage> icon;
    Ref<engine::Text> label;
};

}  // namespace game
