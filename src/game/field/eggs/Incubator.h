#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks the place in a scene where captured eggs hatch and the team rests.
class Incubator final : public Component {
public:
    /// Along the ground. False in a scene without one.
    static bool Within(float distance, const Entity& who) {
        return instance && FlatDistance(instance->Owner().Position(), who.Position()) <= distance;
    }

    void OnEnable() override { instance = this; }
    void OnDisable() override { instance = nullptr; }

private:
    static inline Ref<Incubator> instance;
};

}  // namespace game
