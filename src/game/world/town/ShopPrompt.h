#pragma once

#include "game/field/input/PromptBar.h"

namespace game {

/// Offers the shop of the nearest keeper.
class ShopPrompt final : public PromptBar {
public:
    ShopPrompt();

private:
    std::string Caption() const override;
    void Take() override;
};

}  // namespace game
