#pragma once

#include "game/Prelude.h"

namespace game {

/// Ends a travel in its new scene: puts the tamer on the arrival point, and has the cover lifted.
class SceneArrivalRunner final : public Component {
public:
    /// Gives one to every scene that is entered by travel.
    static void Init();

private:
    Routine Arrive(std::string id);
};

}  // namespace game
