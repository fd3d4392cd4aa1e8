#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps its entity facing the camera, tilting with it.
class Billboard final : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace game
