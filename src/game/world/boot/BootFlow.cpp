/*
 * Starts the title music, prefetches the scene the player will probably enter, and then runs the
 * boot screens one by one, each awaited to its end. The start scene is worked out twice: early as
 * a guess for the prefetch, and again just before loading.
 */
#include "game/world/boot/BootFlow.h"

#include "core/TirvastInfo.h"
#include "engine/platform/Display.h"
#include "game/state/SaveStore.h"
#include "game/world/SceneLoader.h"
#include "game/world/audio/GameAudio.h"
#include "game/world/audio/MusicLibrary.h"
#include "game/world/boot/IntroVideoView.h"
#include "game/world/boot/LoadingView.h"
#include "game/world/boot/character/CharacterFlowView.h"
#include "game/world/boot/patch/PatchView.h"
#include "game/world/boot/title/LoginView.h"

namespace game {
namespace {

constexpr float MusicFadeSeconds = 1.f;

}  // namespace

TIRVAST_COMPONENT(BootFlow);

std::string BootFlow::ResolveStartScene() {
    const auto save = SaveStore::Peek();
    // No save, an unfinished prologue or a scene name that SceneLoader does not know all lead to
    // the forest.
    if (save && save->prologueDone && SceneLoader::Known(save->lastScene)) return save->lastScene;
    return std::string(core::TirvastInfo::ForestScene);
}

void BootFlow::Describe(Fields& fields) {
    fields.Required("intro", intro);
    fields.Required("patch", patch);
    fields.Required("login", login);
    fields.Required("character", character);
    fields.Required("loading", loading);
    fields.Required("config", config);
}

void BootFlow::OnStart() {
    engine::Display::Current().KeepAwake();
    GameAudio::PlayMusic(MusicLibrary::Get().titleTheme, MusicFadeSeconds);
    // Runs before login so that the download can use the time spent on the screens. The result is
    // not kept, as the save may still change.
    SceneLoader::Prefetch(ResolveStartScene());
    Run(ShowScreens());
}

Routine BootFlow::ShowScreens() {
    co_await intro->Play();
    co_await patch->Run(config);
    co_await login->Run(config);
    co_await character->Run();
    // Signing in and making a character may each have replaced the save.
    co_await loading->Load(ResolveStartScene());
}

}  // namespace game
