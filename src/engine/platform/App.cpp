/*
 * Starts, steps and ends one run of a game. Start opens the content, window and graphics, then
 * makes the world, fills in its services and loads the first scene between the hooks. Each frame
 * passes system events and links to the game before the world steps, so the game hears of them in
 * that same frame. The destructor undoes this in order, letting the game finish its last work
 * while the world still exists.
 */
#include "engine/platform/App.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds LongestFarewell{2};
constexpr double LastFrameSeconds = .001;

void RunAll(const StartHooks::List& hooks) {
    for (const auto hook : hooks) hook();
}

/// Delivers the background work that is under way, and any that it leads to, while there is still a world for it.
void FinishBackgroundWork() {
    const Clock::time_point deadline = Clock::now() + LongestFarewell;
    // Rounded up, so that a last fraction of a millisecond does not become a wait of zero.
    while (base::MainThread::WaitForOffloaded(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()))) {
        // Work that is delivered may start more, hence the loop. It ends early when nothing was
        // there to run, and the deadline stops a chain that keeps feeding itself.
        if (base::MainThread::RunPosted() == 0 || Clock::now() > deadline) return;
    }
}

}  // namespace

App::App() = default;

base::Result<std::unique_ptr<App>> App::Start(const AppOptions& options) {
    std::unique_ptr<App> app(new App);
    // On failure the half-made App is destroyed on return, which closes whatever had opened.
    if (const auto opened = app->OpenDevices(options); !opened) return base::Fail(opened);
    if (const auto started = app->StartGame(options); !started) return base::Fail(started);
    return app;
}

App::~App() {
    // Without a world the start failed early, and there is no game to tell. If only the first
    // scene failed, the world exists and the whole farewell runs.
    if (!world) return;
    Application::Current().Quitting.Raise();
    // One more frame, so that what the game has just queued sets off.
    world->Step(LastFrameSeconds);
    FinishBackgroundWork();
    // The world goes before the assets are released and while the window and graphics still exist.
    world.reset();
    Assets::ReleaseUnused();
}

void App::Play(double realSeconds) {
    Step(realSeconds);
    // The world has stepped already, so a minimized game plays on and only its drawing is left
    // out.
    if (window->Minimized()) return;
    graphics->DrawFrame();
    window->Present();
}

void App::Step(double realSeconds) {
    if (systemEvents) systemEvents->Pump();
    if (linkInbox) {
        for (const std::string& link : linkInbox->TakeLinks()) Application::Current().DeepLinkOpened.Raise(link);
    }
    world->Step(realSeconds);
}

base::Result<> App::OpenDevices(const AppOptions& options) {
    for (const std::filesystem::path& folder : options.content) {
        const auto mount = ContentMount::Open(folder);
        if (!mount) return base::Fail("The game's content is missing: {}", mount.error().message);
        content.push_back(*mount);
    }
    auto opened = Window::Open(options.window);
    if (!opened) return base::Fail(opened);
    window = std::move(*opened);

    auto created = Graphics::Create();
    if (!created) return base::Fail(created);
    graphics = std::move(*created);

    // An offscreen run gets no system events, and StartGame opens no audio device for it.
    if (!options.window.offscreen) systemEvents.emplace(*window);
    if (!options.platform.linkFolder.empty()) linkInbox.emplace(options.platform.linkFolder);
    return {};
}

base::Result<> App::StartGame(const AppOptions& options) {
    std::error_code failure;
    // A folder that exists already is no failure.
    create_directories(options.platform.dataFolder, failure);
    if (failure) return base::Fail("{}: {}", options.platform.dataFolder.string(), failure.message());

    world = std::make_unique<World>();
    // This needs the world, which holds the services, and must come before anything reads a
    // preference: the preferences take their folder from Platform once, when first used, and
    // Attach on the next line already reads them.
    Platform::Current() = options.platform;
    Display::Current().Attach(*window);
    if (!options.window.offscreen) Service<Mixer>().OpenDevice();

    RunAll(options.hooks.atRegistration);
    RunAll(options.hooks.beforeFirstScene);
    if (const auto loaded = Service<Scenes>().LoadNow(options.firstScene); !loaded) return loaded;
    RunAll(options.hooks.afterFirstScene);
    return {};
}

}  // namespace engine
