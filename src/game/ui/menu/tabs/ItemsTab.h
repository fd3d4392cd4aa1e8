#pragma once

#include "game/ui/menu/MenuTab.h"

namespace game {

/// What the five quick slots hold, with a button to change each.
class ItemsTab final : public MenuTab {
public:
    void Build(const MenuPage& page) override;
    void OnFrame() override;

private:
    struct Row {
        Ref<engine::UiImage> icon;
        Ref<engine::Text> item;
    };

    std::vector<Row> rows;
};

}  // namespace game
