#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Playback;

/// Moves the bones below its entity as a controller says, after the frame steps and before the late steps. A model
/// with bones brings one along. Without a controller, and for a name that the controller lacks, calls do nothing.
class Animator final : public Component {
public:
    static constexpr int Order = EngineOrder;

    Animator();
    ~Animator() override;

    /// Multiplies game time.
    float speed = 1.f;
    /// Otherwise the bones stand still while no camera draws the model.
    bool animateUnseen = false;

    /// Whose clips it plays.
    const std::shared_ptr<Model>& OwnModel() const { return model; }
    void SetModel(std::shared_ptr<Model> value);
    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Starts again in the first state, with every parameter cleared, and finds the bones anew.
    void SetController(std::shared_ptr<AnimatorController> value);

    bool HasParameter(std::string_view name, std::optional<ParameterType> type = {}) const;
    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    /// It stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// During a fade, the state that is fading in.
    std::string_view StateName();

    void Play(std::string_view state, float progress = 0.f);
    /// Poses the bones at once.
    void Evaluate();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Null without a controller.
    Playback* Bound();
    void Step();
    void OnSeen();

    std::shared_ptr<Model> model;
    std::shared_ptr<AnimatorController> controller;
    std::unique_ptr<Playback> playback;
    base::Subscription stepping;
    std::vector<base::Subscription> watching;
    bool seen = false, posed = false;
};

}  // namespace engine
