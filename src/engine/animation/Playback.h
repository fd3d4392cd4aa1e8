#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"

namespace engine {

/// A controller at work on one rig: its parameters' values, the state it is in, and those that are fading out.
class Playback {
public:
    using State = AnimatorController::State;

    Playback(Entity& root, std::shared_ptr<Model> model, std::shared_ptr<AnimatorController> controller);

    /// Null for a name that is no parameter. Bools and triggers are 0 or 1.
    float* Parameter(std::string_view name);

    const State& Current() const { return *layers.back().motion->state; }
    float Progress() const { return layers.back().played; }

    /// False, and nothing changes, when there is no such state or the model has none of its clips.
    bool Enter(std::string_view state, float progress, float fadeSeconds);
    void Advance(float seconds);
    void Pose();

private:
    struct Point {
        float at;
        Rig::BoundClip bound;
    };

    /// A state's clips, by rising blend value.
    struct Motion {
        const State* state;
        std::vector<Point> points;
    };

    struct Layer {
        const Motion* motion;
        /// In plays of the clip. Clips that cover ground count `strides` instead, so that their feet stay in step.
        float played, strides;
        float weight, fadeSeconds;
    };

    /// The two clips on either side of the blend value, and the second one's share.
    struct Pair {
        const Rig::BoundClip &low, &high;
        float share, value;
    };

    Motion Bind(const State& state);
    Pair PairOf(const Motion& motion) const;
    void Run(Layer& layer, float seconds) const;
    bool Follow(const std::vector<AnimatorController::Transition>& transitions);

    Entity& root;
    std::shared_ptr<Model> model;
    std::shared_ptr<AnimatorController> controller;
    Rig rig;
    std::map<std::string, float, std::less<>> values;
    std::vector<Motion> motions;
    std::vector<Layer> layers;
};

}  // namespace engine
