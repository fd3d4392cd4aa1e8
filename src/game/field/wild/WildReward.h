#pragma once

#include "game/Prelude.h"

namespace game {

/// What a wild monster is worth.
class WildReward final : public Component {
public:
    WildReward(int level, int exp, int gold) : Level(level), Exp(exp), Gold(gold) {}

    const int Level, Exp, Gold;
};

}  // namespace game
