#pragma once

#include "game/Prelude.h"

namespace game {

/// One card of the tutorial.
struct TutorialStep {
    struct Words {
        std::string Text() const { return Loc::T(th, en); }

        std::string_view th, en;
    };

    static const std::array<TutorialStep, 14> All;

    Words title, body;
    /// The name of the HUD's control that it points at.
    std::string_view target = {};
    Words next = {"ถัดไป", "Next"};
    bool doneByWalking = false;
};

}  // namespace game
