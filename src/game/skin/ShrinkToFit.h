#pragma once

#include "game/Prelude.h"

namespace game {

/// Scales a window down while its parent is too small for it, as on a wide phone at a large UI size.
class ShrinkToFit final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    /// What the top of the parent keeps for something in its corner, such as the boot screens' language bar.
    float topClearance = 0.f;
};

}  // namespace game
