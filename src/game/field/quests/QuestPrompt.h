#pragma once

#include "game/field/input/PromptBar.h"

namespace game {

/// Offers a talk with the nearest quest giver.
class QuestPrompt final : public PromptBar {
public:
    QuestPrompt();

private:
    std::string Caption() const override;
    void Take() override;
};

}  // namespace game
