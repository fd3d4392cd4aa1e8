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

    /// For when what the player should read next is at the top of the page, wherever they have scrolled to.
    void RebuildFromTop() { outOfDate = fromTop = true; }

    bool outOfDate = false, fromTop = false;
};

}  // namespace game
