#pragma once

#include "game/Prelude.h"

namespace game {

class TutorialOverlay;

/// Walks a new player through the controls, once, when the opening story has ended.
class TutorialGuide final : public Component {
public:
    static void Hook();

    void OnStart() override { Run(Guide()); }

private:
    Routine Guide();
    Routine ShowStep(Ref<TutorialOverlay> overlay);
};

}  // namespace game
