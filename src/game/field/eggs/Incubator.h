#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks the place in a scene where captured eggs hatch and the team rests.
class Incubator final : public Component {
public:
    /// Along the ground. False in a scene without one.
    static bool Within(float distance, const Entity& who) {
        const Incubator* shown = Service<Shown>().incubator;
        return shown && FlatDistance(shown->Owner().Position(), who.Position()) <= distance;
    }

    void OnEnable() override { Service<Shown>().incubator = this; }
    void OnDisable() override { Service<Shown>().incubator = nullptr; }

private:
    /// The world's incubator while one is shown.
    struct Shown {
        Ref<Incubator> incubator;
    };
};

}  // namespace game
