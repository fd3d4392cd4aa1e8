#pragma once

#include <atomic>

#include "drive/DrivenClock.h"
#include "engine/platform/App.h"
#include "inspect/Troubles.h"
#include "support/server/LocalServer.h"

namespace test {

struct SessionOptions {
    /// Without one, a temporary folder.
    std::filesystem::path data;
    /// A server to play on in real time; without one, the session runs its own on simulated time.
    std::string serverUrl;
    /// On that server all the same on simulated time, as a journey's `Companion`.
    bool inLockstep = false;
    server::Settings ownServer;

    engine::Resolution size{1280, 720};
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    bool touchScreen = false;
    bool keyboard = true;
    engine::NetworkKind network = engine::NetworkKind::Local;
    std::string language = "en";
    std::uint64_t seed = 1;
    /// With one, links also come from the desktop's handler.
    std::filesystem::path linkFolder;

    /// Any baked scene, to start in instead of the game's first; and more baked folders in which to look for it.
    std::string scene;
    std::vector<std::filesystem::path> content;
};

/// The real game with no window, and its server, stepped frame by frame. What it cannot do, it throws.
class Session {
public:
    static constexpr double FrameSeconds = 1. / 60;

    explicit Session(SessionOptions options = {}) : options(std::move(options)) {}
    ~Session();

    void Start();
    /// Ends the game as closing its window would. The server runs on.
    void Quit() { app.reset(); }
    /// On the same data.
    void Restart();
    bool Running() const { return app != nullptr; }
    bool InRealTime() const { return !options.serverUrl.empty() && !options.inLockstep; }

    /// One frame; nothing once the game has quit.
    void Step();
    /// Moves the date and time forward, with no frames in between.
    void Skip(double seconds);
    base::Ticks Now() const;
    /// How long the game's own work took in the last frame.
    std::chrono::steady_clock::duration LastFrameCost() const { return lastFrameCost; }

    /// The one in the options, else a temporary one, made when first asked for: a driver that is killed leaves none.
    const std::filesystem::path& DataFolder() const;
    /// The session's own, which starts when it is first needed.
    LocalServer& Server();
    /// While stalled it takes the game's calls but answers none, and frames do not wait for background work.
    void StallServer(bool stall);

    /// Every warning and error so far, as "[Warning] text".
    std::vector<std::string> Troubles() const;
    /// What the game has asked the browser to show.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    /// Changes count from the next start.
    SessionOptions options;
    /// Other players are about, so each frame first waits for whatever the server has relayed.
    bool inCompany = false;
    /// On simulated time.
    base::Event<> BeforeFrame;

private:
    engine::Platform DrivenPlatform();
    double WaitForRealFrame();
    double WaitForSimulatedFrame();
    void CatchUpWithServer() const;

    mutable std::optional<TemporaryFolder> scratch;
    std::vector<std::string> openedUrls;
    test::Troubles troubles;

    std::optional<DrivenClock> clock;
    std::atomic<base::Ticks> skippedRealTime{};
    std::chrono::steady_clock::time_point lastFrame;
    std::chrono::steady_clock::duration lastFrameCost{};
    std::atomic<std::uint64_t> scriptCalls = 0;
    std::atomic<bool> stalled = false;
    std::optional<LocalServer> server;
    std::unique_ptr<engine::App> app;
};

}  // namespace test
