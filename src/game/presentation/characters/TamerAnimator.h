#pragma once

#include "engine/input/ButtonAction.h"
#include "game/Prelude.h"

namespace game {

class TamerAppearance;

/// Tells the tamer's animator how fast the tamer moves, and starts its dances and hops.
class TamerAnimator final : public Component {
public:
    Event<> Danced;

    void Describe(Fields& fields) override;
    void OnCreate() override { lastPosition = Owner().Position(); }
    void OnEnable() override { danceKey.Enable(); }
    void OnFrame() override;
    void OnDisable() override { danceKey.Disable(); }

    /// Over the ground, smoothed.
    float Speed() const { return speed; }
    bool StandsStill() const;
    /// Only while it stands still.
    void Dance();
    /// Twice on the spot, for joy.
    void Hop();
    bool Hopping() const { return hop.Running(); }

private:
    Routine Hopping();

    Ref<TamerAppearance> appearance;
    Vec3 lastPosition{};
    float speed = 0.f;
    RunningRoutine hop;
    engine::ButtonAction danceKey{engine::Key::G, [this] { Dance(); }};
};

}  // namespace game
