#pragma once

#include "game/Prelude.h"

namespace game {

/// Asks whether to quit, and if so lets the server have the last of the player's progress first.
class QuitDialog final : public Component {
public:
    static std::string QuitLabel() { return Loc::T("ออกจากเกม", "Quit game"); }

    void OnCreate() override;

private:
    Routine QuitNow();
};

}  // namespace game
