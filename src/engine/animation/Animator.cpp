/*
 * Plays a controller's states on a model through a `Playback` that `Bound` builds on first use. A
 * new model, a new controller or disabling drops it, so the next use starts afresh. Each animation
 * phase advances time, but bones are posed only when needed, with `OnSeen` catching up for a
 * renderer that comes into view.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"
#include "engine/platform/Time.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetModel(std::shared_ptr<Model> value) {
    model = std::move(value);
    playback.reset();
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    playback.reset();
}

// Null without a controller, so callers test it before they touch `playback`.
Playback* Animator::Bound() {
    if (playback || !controller) return playback.get();
    playback = std::make_unique<Playback>(Owner(), model, controller);
    watching.clear();
    for (auto* renderer : Owner().GetAllInChildren<SkinnedMeshRenderer>(Search::All))
        watching.push_back(renderer->Seen.Subscribe([this] { OnSeen(); }));
    return playback.get();
}

// Asks the controller, so it builds no playback. Without a type, any type matches.
bool Animator::HasParameter(std::string_view name, std::optional<ParameterType> type) const {
    if (!controller) return false;
    const auto found = controller->parameters.find(name);
    return found != controller->parameters.end() && found->second == type.value_or(found->second);
}

float Animator::GetFloat(std::string_view name) {
    const float* parameter = Bound() ? playback->Parameter(name) : nullptr;
    return parameter ? *parameter : 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
    float* parameter = Bound() ? playback->Parameter(name) : nullptr;
    // Unknown names and values that are not finite are ignored.
    if (parameter && std::isfinite(value)) *parameter = value;
}

std::string_view Animator::StateName() {
    return Bound() ? playback->Current().name : std::string_view();
}

void Animator::Play(std::string_view state, float progress) {
    if (Bound()) playback->Enter(state, progress, 0.f);
}

void Animator::Evaluate() {
    if (Bound()) playback->Pose();
    posed = true;
}

void Animator::Step() {
    if (!Bound()) return;
    playback->Advance(Time::Delta() * speed);
    posed = false;
    // The exchange must come first: it clears the flag on every step, whatever the other
    // conditions say. With no renderers to watch, nothing could report being seen, so the pose is
    // always made.
    if (std::exchange(seen, false) || animateUnseen || watching.empty()) Evaluate();
}

// A model that comes into view catches up before it is drawn.
void Animator::OnSeen() {
    seen = true;
    // `posed` keeps several renderers from posing the same step twice.
    if (!posed && ActiveAndEnabled()) Evaluate();
}

void Animator::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("controller", controller);
    fields.Optional("speed", speed);
    fields.Optional("animateUnseen", animateUnseen);
    // Reads `playback` directly, since `StateName` would build one.
    fields.Shown("state", playback ? playback->Current().name : "");
}

void Animator::OnEnable() {
    stepping = World::Current().At(FramePhase::Animation).Subscribe([this] { Step(); });
}

void Animator::OnDisable() {
    stepping = {};
    playback.reset();
    posed = false;
}

}  // namespace engine
