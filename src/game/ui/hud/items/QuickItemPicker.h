#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// The list from which a quick slot's item is chosen.
struct QuickItemPicker {
    int slot;
    std::string current;
    /// With an empty id for "none".
    std::function<void(std::string_view itemId)> choose;
    std::function<void()> close;

    /// Over the whole of `canvas`, and above the game's windows.
    engine::Widget Build(Entity& canvas) const;

private:
    void AddRow(const engine::Widget& panel, int row, std::string_view itemId) const;
};

}  // namespace game
