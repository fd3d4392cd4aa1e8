#pragma once

#include "game/Prelude.h"

namespace game {

/// Scales a window down while its parent is too small for it, as on a wide phone at a large UI size.
class ShrinkToFit final : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace game
