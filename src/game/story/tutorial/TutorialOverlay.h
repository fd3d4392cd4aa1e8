#pragma once

#include <array>

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// The tutorial's card, and the frame that pulses round the control which it speaks of.
class TutorialOverlay final : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

    Rect CardOnScreen() const { return card.Area().OnScreen(); }

    int index = 0;
    /// Set by the buttons.
    bool advance = false, skipped = false;

private:
    void PointAt(const engine::UiRect& target) const;

    engine::Widget canvas, card, frame, titleText, bodyText, counterText, nextButton, skipButton;
    std::array<engine::Widget, 4> edges;
};

}  // namespace game
