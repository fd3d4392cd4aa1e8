#pragma once

#include "game/Prelude.h"

namespace game {

/// Puts the tamer back where the last run left them, and from then on keeps that spot in the record.
class ResumeRunner final : public Component {
public:
    /// Gives one to every world scene.
    static void Init();

private:
    Routine Resume(std::string scene, bool viaGate);
};

}  // namespace game
