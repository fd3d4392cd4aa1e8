#pragma once

#include "engine/assets/Record.h"
#include "engine/models/Model.h"

namespace engine {

enum class ParameterType { Float, Bool, Trigger };

/// On entering a state, a float parameter gets a whole number below `count`.
struct RandomPick {
    std::string parameter;
    int count = 1;

    void Describe(Fields& fields);
};

/// Which clips an `Animator` plays, and when it goes from one to another. See docs/engine/animation.md.
class AnimatorController final : public Record<AnimatorController> {
public:
    /// Written "Attack", "not Flying", "Speed > 0.1" or "Speed < 0.1".
    struct Condition {
        std::string parameter;
        float threshold = .5f;
        bool above = true;
    };

    struct Transition {
        std::string to;
        std::vector<Condition> when;
        /// The share of the state that must have played.
        std::optional<float> exitTime;
        float fadeSeconds = .15f;

        void Describe(Fields& fields);
    };

    struct State {
        std::string name;
        /// Each clip with the value of `blend` at which it plays alone. Without any, the clip named as the state.
        std::map<std::string, float> clips;
        std::string blend;
        bool loop = true;
        /// With a `blend` that is a speed over the ground: how much faster than made a clip may play to keep its feet
        /// from sliding.
        float fastestPace = 0.f;
        std::optional<RandomPick> pickOnEnter;
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
    };

    /// Supplies the clips that an animator's own model lacks.
    std::shared_ptr<Model> sharedClips;
    std::map<std::string, ParameterType, std::less<>> parameters;
    /// The first is where it starts.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;

    void Describe(Fields& fields);
};

template <>
struct FieldCodec<AnimatorController::Condition> {
    static Value Write(const AnimatorController::Condition& condition, bool showing);
    static void Read(const Value& value, AnimatorController::Condition& condition, FieldReader& reader);
};

}  // namespace engine
