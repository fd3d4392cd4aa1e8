/*
 * Runs a controller's states as a stack of layers, the last being the current state and those
 * before it fading out. Advance takes at most one transition, moves the clocks of the layers and
 * drops those that are fully covered; Pose then mixes their clips into the rig. Layers point into
 * `motions`, and motions into the controller's states, so neither list may change once the
 * constructor is done.
 */
#include "engine/animation/Playback.h"

#include "base/Lists.h"
#include "engine/platform/Random.h"

namespace engine {
namespace {

// Keeps Run from dividing by a clip length of zero.
constexpr float ShortestClip = 1e-3f;
constexpr float SlowestPace = .6f;
constexpr std::size_t MostLayers = 4;

float SecondsOf(const Rig::BoundClip& bound) {
    return std::max(bound.clip->seconds, ShortestClip);
}

}  // namespace

Playback::Playback(Entity& root, std::shared_ptr<Model> own, std::shared_ptr<AnimatorController> given)
    : root(root), model(std::move(own)), controller(std::move(given)), rig(root, model.get()) {
    for (const auto& [name, type] : controller->parameters) values[name] = 0.f;
    for (const State& state : controller->states) motions.push_back(Bind(state));
    layers.push_back({&motions.front(), 0.f, 0.f, 1.f, 0.f});
}

// The animator's own model comes before the shared clips, and a clip found in neither is left out.
// That may leave no points, which Enter refuses and Run and Pose skip. The sort is for PairOf, as
// the map goes by clip name.
Playback::Motion Playback::Bind(const State& state) {
    Motion motion{&state, {}};
    for (const auto& [name, at] : state.clips) {
        const Model* source = model && model->FindClip(name) ? model.get() : controller->sharedClips.get();
        if (const AnimationClip* clip = source ? source->FindClip(name) : nullptr)
            motion.points.push_back({at, rig.Bind(*source, *clip)});
    }
    std::ranges::sort(motion.points, {}, &Point::at);
    return motion;
}

float* Playback::Parameter(std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

// Needs at least one point. With points at 0, 2 and 6, a value of 3 gives the clips at 2 and 6 and
// a share of 0.25. Below 0, or from 6 up, both are the same end clip.
Playback::Pair Playback::PairOf(const Motion& motion) const {
    const float value = motion.state->blend.empty() ? 0.f : values.at(motion.state->blend);
    const auto next = std::ranges::upper_bound(motion.points, value, {}, &Point::at);
    const Point& low = next == motion.points.begin() ? *next : next[-1];
    const Point& high = next == motion.points.end() ? low : *next;
    return {low.bound, high.bound, InverseLerp(low.at, high.at, value), value};
}

bool Playback::Enter(std::string_view state, float progress, float fadeSeconds) {
    const Motion* motion = base::Find(motions, state, [](const Motion& each) -> auto& { return each.state->name; });
    if (!motion || motion->points.empty()) return false;
    if (const auto& pick = motion->state->pickOnEnter)
        values[pick->parameter] = static_cast<float>(Random().Range(0, pick->count));

    if (fadeSeconds <= 0.f) layers.clear();
    if (layers.size() == MostLayers) layers.erase(layers.begin());
    layers.push_back({motion, progress, progress, layers.empty() ? 1.f : 0.f, fadeSeconds});
    // Dropping the oldest layer can leave a half-faded one at the bottom. It has nothing beneath
    // it to fade from, so it counts in full.
    layers.front().weight = 1.f;
    return true;
}

void Playback::Run(Layer& layer, float seconds) const {
    layer.weight = layer.fadeSeconds > 0.f ? std::min(layer.weight + seconds / layer.fadeSeconds, 1.f) : 1.f;
    if (layer.motion->points.empty()) return;
    const auto [low, high, share, value] = PairOf(*layer.motion);
    const bool lowWalks = low.clip->stride > 0.f, highWalks = high.clip->stride > 0.f;
    const float blendedSeconds = std::lerp(SecondsOf(low), SecondsOf(high), share);
    // When only one clip of the pair walks, `played` follows the length of the standing one and
    // `strides` that of the walking one.
    layer.played += seconds / (lowWalks == highWalks ? blendedSeconds : SecondsOf(lowWalks ? high : low));
    if (!lowWalks && !highWalks) return;

    const float strideSeconds = lowWalks == highWalks ? blendedSeconds : SecondsOf(lowWalks ? low : high);
    const float stride = std::lerp(low.clip->stride, high.clip->stride, share) * root.WorldScale().z;
    const float fastest = layer.motion->state->fastestPace;
    const bool paced = fastest >= 1.f && stride > 0.f;
    // Takes the blend value as ground speed: at 3, with a stride of 2 in 1 second, the pace is
    // 1.5, or `fastestPace` if that is less. A `fastestPace` below 1 turns this off, so clamp's
    // upper limit stays above its lower one.
    const float pace = paced ? std::clamp(value * strideSeconds / stride, SlowestPace, fastest) : 1.f;
    layer.strides += pace * seconds / strideSeconds;
}

bool Playback::Follow(const std::vector<AnimatorController::Transition>& transitions) {
    const auto holds = [&](const AnimatorController::Condition& condition) {
        const float value = values.at(condition.parameter);
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    for (const AnimatorController::Transition& transition : transitions) {
        if (Progress() < transition.exitTime.value_or(0.f) || !std::ranges::all_of(transition.when, holds)) continue;
        // Only a transition whose conditions all hold spends its triggers; the others leave them
        // set.
        for (const AnimatorController::Condition& condition : transition.when) {
            if (controller->parameters.at(condition.parameter) == ParameterType::Trigger)
                values[condition.parameter] = 0.f;
        }
        if (Enter(transition.to, 0.f, transition.fadeSeconds)) return true;
    }
    return false;
}

void Playback::Advance(float seconds) {
    if (!Follow(controller->fromAnyState)) Follow(Current().transitions);
    for (Layer& layer : layers) Run(layer, seconds);
    // Pose would multiply everything below a full top layer by 0, so those layers can go.
    if (layers.back().weight >= 1.f) layers.erase(layers.begin(), layers.end() - 1);
}

void Playback::Pose() {
    rig.ResetPose();
    // Mixing clip after clip into one pose gives each the share that it has of all the weight so far.
    float weightSoFar = 0.f;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        if (layer->motion->points.empty()) continue;
        // Layers at 1, 0.5 and 0.5 get weights of 0.25, 0.25 and 0.5. With one clip each, they are
        // mixed in by 1, 0.5 and 0.5 in turn.
        float weight = SmoothStep(layer->weight);
        for (auto above = layer + 1; above != layers.end(); ++above) weight *= 1.f - SmoothStep(above->weight);

        const auto mixIn = [&](const Rig::BoundClip& bound, float share) {
            // This also avoids 0 / 0 while nothing has been mixed in yet.
            if (weight * share <= 0.f) return;
            const float plays = bound.clip->stride > 0.f ? layer->strides : layer->played;
            weightSoFar += weight * share;
            rig.MixIn(bound, bound.clip->seconds * (layer->motion->state->loop ? Repeat(plays, 1.f) : plays),
                      weight * share / weightSoFar);
        };
        const Pair pair = PairOf(*layer->motion);
        mixIn(pair.low, 1.f - pair.share);
        mixIn(pair.high, pair.share);
    }
    rig.ApplyPose();
}

}  // namespace engine
