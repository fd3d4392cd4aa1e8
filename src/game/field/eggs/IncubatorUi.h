#pragma once

#include "game/field/eggs/IncubatorWindow.h"
#include "game/field/input/PromptBar.h"

namespace game {

/// Offers the incubator's window while the tamer stands near it, and closes that when they leave.
class IncubatorUi final : public PromptBar {
public:
    IncubatorUi();

    void OnCreate() override;
    void OnFrame() override;

private:
    bool Near() const;
    std::string Caption() const override;
    void Take() override { window->Open(); }

    Ref<IncubatorWindow> window;
};

}  // namespace game
