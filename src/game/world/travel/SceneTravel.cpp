/*
 * Runs a travel from covering the picture to revealing the new scene. Go sets the shared state and
 * starts Travel, which covers, loads, and waits; Arrived, called from the new scene, ends it
 * through End. If that call does not come in time, Travel ends it itself. The instance persists
 * across scenes, so its state and cover outlast the load.
 */
#include "game/world/travel/SceneTravel.h"

#include "engine/assets/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/kit/Widget.h"
#include "game/account/ServerSync.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"
#include "game/world/SceneLoader.h"
#include "game/world/travel/TravelLoadingScreen.h"

namespace game {
namespace {

constexpr int CoverOrder = 32000;
constexpr float ScreenFadeSeconds = .4f, BlackFadeSeconds = .45f;
constexpr float ArrivalWaitSeconds = 6.f;
constexpr float ArrivedRevealSeconds = .7f, GivenUpRevealSeconds = .6f;

/// The next start never resumes here.
constexpr std::string_view NoResume = "Tirvast_BossRift";

/// Where the next start of the game resumes.
struct Bookmark {
    std::string scene;
    bool hasPosition = false;
};

/// Answers with the one that it replaced, if there is a record to hold one.
std::optional<Bookmark> PutBookmark(Bookmark next) {
    SaveSession* session = SaveSession::Instance();
    if (!session) return {};
    // The swap leaves the old values in `next`: with {A, true} on record and {B, false} given, the
    // record gets B and the caller gets {A, true} to put back.
    std::swap(session->Data.lastScene, next.scene);
    std::swap(session->Data.hasLastPos, next.hasPosition);
    session->Persist();
    return next;
}

}  // namespace

bool SceneTravel::Go(std::string scene, std::string arrivalId, std::string title) {
    // After a kick the title is on its way, and a travel would carry the player off it, unconnected.
    if (Busy() || !ServerSync::KickNotice.empty()) return false;
    if (!SceneLoader::Known(scene)) {
        GameMessages::Post("ยังไม่พบแผนที่ปลายทาง", "Destination map not found");
        return false;
    }
    if (!instance) instance = CreatePersistent<SceneTravel>("~SceneTravel");
    instance->busy = true;
    // Set before the routine starts, since the runners in the new scene read it to learn whether
    // and where to place the tamer.
    instance->pendingArrival = std::move(arrivalId);
    instance->travelling = instance->Run(instance->Travel(std::move(scene), std::move(title)));
    return true;
}

void SceneTravel::Arrived() {
    if (instance) instance->End(ArrivedRevealSeconds);
    SceneLoader::PrefetchNeighbours(Service<engine::Scenes>().ActiveName());
}

void SceneTravel::OnCreate() {
    const auto canvas = engine::Widget(Owner()).AddCanvas(CoverOrder);
    canvas.AddDim("Black", 1.f);
    black = canvas.Owner().Add<engine::CanvasGroup>();
    black->alpha = 0.f;
    // The black canvas stays in place between travels, so while transparent it must let clicks
    // through.
    black->takesPointer = false;
}

Routine SceneTravel::Travel(std::string scene, std::string title) {
    screen = TravelLoadingScreen::Create(scene);
    if (screen)
        co_await screen->FadeIn(ScreenFadeSeconds);
    else
        co_await Fade(1.f, BlackFadeSeconds);

    co_await Load(std::move(scene), std::move(title));
    // Returns at once if Arrived has already cleared the flag during the load.
    co_await engine::UntilWithin(ArrivalWaitSeconds, [this] { return !busy; });
    // Nobody reported an arrival, so the cover is lifted anyway rather than leaving the player
    // behind it.
    if (busy) End(GivenUpRevealSeconds);
}

Routine SceneTravel::Load(std::string scene, std::string title) {
    // Only the scene is given, so the position flag becomes false: the recorded coordinates belong
    // to the scene being left. For the scene that is not resumed, the record keeps its old place.
    const std::optional<Bookmark> origin = scene == NoResume ? std::nullopt : PutBookmark({scene});
    SceneLoadOp load = SceneLoader::LoadAsync(scene);
    if (screen)
        co_await screen->Load(load, std::move(title));
    else
        co_await Until([&] { return load.Done() || load.Failed(); });

    // The swap never touched the coordinates, so putting back the scene and the flag makes the old
    // spot valid again. Nothing is put back if nothing was replaced.
    if (load.Failed() && origin) PutBookmark(*origin);
}

Routine SceneTravel::Fade(float to, float seconds) {
    // Starts from the present alpha, so that a fade begun during another does not jump.
    const float from = black->alpha;
    co_await OverReal(seconds, [&](float u) { black->alpha = Lerp(from, to, SmoothStep(u)); });
    // Changed only after the fade, so black blocks clicks until it has wholly cleared.
    black->takesPointer = to > .5f;
}

void SceneTravel::End(float revealSeconds) {
    // Cleared before the reveal, so a new travel can be accepted while the cover is still lifting.
    busy = false;
    pendingArrival.clear();
    // A null screen means that this travel was covered by the black, which is then faded out
    // instead.
    if (TravelLoadingScreen* cover = std::exchange(screen, nullptr))
        cover->FadeOut(revealSeconds);
    else
        Run(Fade(0.f, revealSeconds));
}

}  // namespace game
