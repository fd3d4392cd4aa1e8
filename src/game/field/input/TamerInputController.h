#pragma once

#include "engine/input/StickAction.h"
#include "game/field/input/PointerGestures.h"

namespace game {

class ControlSwitcher;
class IsoCameraRig;
class TamerCombat;

/// Turns the player's keys, sticks, clicks and touches into walking, targeting and turns of the camera. A story or a
/// cut-scene disables it to take the controls away.
class TamerInputController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { moveAction.Enable(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void Steer();
    void Orbit(const Gesture& gesture);
    void TapWorld(Vec2 point);
    void NoteManualMove();
    void WalkTo(const Vec3& point);
    Routine ShowMarker(Vec3 destination);

    Ref<ControlSwitcher> control;
    Ref<IsoCameraRig> cameraRig;
    Ref<Entity> tapMarker;

    Ref<TamerCombat> combat;
    engine::StickAction moveAction{{{engine::Key::W, engine::Key::S, engine::Key::A, engine::Key::D},
                                    {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right}}};
    PointerGestures gestures;
    RunningRoutine marking;
};

}  // namespace game
