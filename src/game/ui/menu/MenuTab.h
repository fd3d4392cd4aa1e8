#pragma once

#include "game/ui/menu/MenuPage.h"

namespace game {

/// One tab of the game menu. It lives as long as the menu, and builds its page anew whenever that is out of date.
class MenuTab {
public:
    virtual ~MenuTab() = default;

    /// The player has pressed its button.
    virtual void OnChosen() {}
    virtual void Build(const MenuPage& page) = 0;
    /// While it is shown.
    virtual void OnFrame() {}

    bool outOfDate = false;
};

}  // namespace game
