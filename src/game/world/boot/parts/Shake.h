#pragma once

#include "game/Prelude.h"

namespace game {

/// Shakes a part of a form sideways, to point out what is wrong, and puts it back where it was.
class Shake final : public Component {
public:
    static void Start(Entity& part);

    void OnDisable() override { Offset(0.f); }

private:
    void Offset(float sideways);

    Vec2 home{};
    RunningRoutine shaking;
};

}  // namespace game
