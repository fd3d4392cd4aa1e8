/*
 * Carries one scene load through failures, and works only when polled: each public call in this
 * file runs Tick, which sees a failure, waits and calls Attempt again. The load pointer is the
 * shared state, and once Tick has emptied it the operation has failed for good.
 */
#include "game/world/SceneLoadOp.h"

#include "engine/assets/remote/RemoteContent.h"
#include "game/world/SceneLoader.h"

namespace game {
namespace {

constexpr int MostAttempts = 5;
constexpr double RetrySeconds = 2;

static_assert(SceneLoadOp::ReadyProgress == engine::SceneLoad::ReadyProgress);

}  // namespace

SceneLoadOp::SceneLoadOp(std::string scene) : scene(std::move(scene)) {
    Attempt();
}

float SceneLoadOp::Progress() {
    Tick();
    return load ? load->Progress() : 0.f;
}

bool SceneLoadOp::Done() {
    Tick();
    return load && load->Done();
}

void SceneLoadOp::AllowActivation(bool allowed) {
    allow = allowed;
    if (load) load->allowActivation = allowed;
    Tick();
}

void SceneLoadOp::Attempt() {
    auto& remote = Service<engine::RemoteContent>();
    load = SceneLoader::IsRemote(scene) ? remote.LoadScene(scene) : remote.LoadShippedScene(scene);
    // A retry makes a new load, which has to be told again whether the owner holds the scene back.
    load->allowActivation = allow;
}

void SceneLoadOp::Tick() {
    if (!load || !load->Failure()) return;
    if (retryAt == 0) retryAt = Time::Real() + RetrySeconds;
    if (Time::Real() < retryAt) return;

    retryAt = 0;
    const bool downloads = SceneLoader::IsRemote(scene) || engine::RemoteContent::ShipsAfterTitle();
    // Failures one to four start again and the fifth gives up.
    if (++tries < MostAttempts && downloads) return Attempt();
    Log::Warning("[Tirvast] {} did not load: {}", scene, load->Failure()->message);
    load.reset();
}

}  // namespace game
