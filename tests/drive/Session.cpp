/*
 * Runs one game against a server in one of two time modes. Start builds the game's platform, which
 * starts the session's own server if no address is given, then hooks the wall clock and the random
 * stream to this session and steps once. Step waits for the frame's moment, in real or simulated
 * time, and only then runs the game. In simulated time the wait also lets background work and
 * server answers finish, so a run does not depend on the machine's speed.
 */
#include "drive/Session.h"

#include <thread>

#include "base/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "game/Startup.h"
#include "game/account/CloudSync.h"
#include "net/live/LiveServices.h"
#include "support/server/Must.h"

namespace test {
namespace {

using Seconds = std::chrono::duration<double>;

/// Background work that takes longer than this counts as hung, and simulated time goes on without it.
constexpr std::chrono::seconds LongestBackgroundWork{30};

// Rounds to the nearest tick, since cutting off the fraction would lose a little time on each
// skip.
base::Ticks ToTicks(double seconds) {
    return std::chrono::round<base::Ticks>(Seconds(seconds));
}

}  // namespace

Session::~Session() {
    // A server script may be blocked on the stall, so it is released before anything is torn down.
    StallServer(false);
    Quit();
    // The hook set in Start captures this session and must not outlive it.
    engine::WallClock::Use(base::SystemUtcNow);
}

void Session::Start() {
    engine::AppOptions start = game::Startup(DrivenPlatform());
    start.window = {.size = options.size, .offscreen = true};
    if (!options.scene.empty()) {
        start.firstScene = options.scene;
        start.content = {base::ContentFolder() / "baked"};
    }
    start.content.insert(start.content.end(), options.content.begin(), options.content.end());

    // The session's own server has already made the clock by now; a lockstep game on another
    // server still lacks one.
    if (options.inLockstep && !clock) clock.emplace(DataFolder() / "clock.txt");
    engine::WallClock::Use([this] { return Now(); });
    // Seeded on each start, so a restart repeats the game's own rolls.
    engine::Random() = engine::RandomStream(options.seed);
    app = Must(engine::App::Start(start));
    // Taken after loading, so that the first real-time frame does not include the loading time.
    lastFrame = std::chrono::steady_clock::now();
    Step();
}

void Session::Restart() {
    Quit();
    Start();
}

void Session::Step() {
    if (!Running()) return;
    const double seconds = InRealTime() ? WaitForRealFrame() : WaitForSimulatedFrame();
    // The wait is over by now, so the cost covers the game's work alone.
    const auto start = std::chrono::steady_clock::now();
    app->Step(seconds);
    lastFrameCost = std::chrono::steady_clock::now() - start;
    if (engine::Application::Current().QuitAsked()) Quit();
}

void Session::Skip(double seconds) {
    if (InRealTime()) {
        skippedRealTime = skippedRealTime.load() + ToTicks(seconds);
    } else {
        // During a stall the work may be waiting for the server, and would use up the whole limit.
        if (!stalled) base::MainThread::WaitForOffloaded(LongestBackgroundWork);
        clock.value().Advance(ToTicks(seconds));
    }
}

base::Ticks Session::Now() const {
    return InRealTime() ? base::SystemUtcNow() + skippedRealTime.load() : clock.value().Now();
}

const std::filesystem::path& Session::DataFolder() const {
    if (!options.data.empty()) return options.data;
    if (!scratch) scratch.emplace();
    return scratch->Path();
}

LocalServer& Session::Server() {
    if (server) return *server;
    server::Settings settings = options.ownServer;
    settings.dataFolder = DataFolder() / "server";
    // The server's callbacks read this clock, so it must exist before the server does.
    clock.emplace(DataFolder() / "clock.txt");
    // With the time in it, a second run on the same data does not repeat the first one's rolls.
    const auto rolls = [this, seed = options.seed] {
        // This is what a stall holds up: a script that asks for its seed sleeps here until
        // StallServer(false) wakes it.
        stalled.wait(true);
        return engine::RandomStream(seed).Bits() + clock->Now().count() + ++scriptCalls;
    };
    return server.emplace(settings, server::Environment{.clock = [this] { return clock->Now(); }, .seed = rolls});
}

void Session::StallServer(bool stall) {
    stalled = stall;
    stalled.notify_all();
}

std::vector<std::string> Session::Troubles() const {
    return troubles.Lines();
}

engine::Platform Session::DrivenPlatform() {
    const auto browser = [this](const std::string& url) {
        openedUrls.push_back(url);
        return base::Result<>();
    };
    return {.kind = options.platform,
            .network = options.network,
            .language = options.language,
            .dataFolder = DataFolder(),
            .downloadsFolder = options.platform == engine::PlatformKind::Phone ? DataFolder() / "Download" : "",
            .siteUrl = options.serverUrl.empty() ? Server().Url() : options.serverUrl,
            .browser = browser,
            .linkFolder = options.linkFolder,
            .touchScreen = options.touchScreen,
            .keyboard = options.keyboard};
}

double Session::WaitForRealFrame() {
    // A frame that is already late does not sleep: after 40 ms of work it returns about 0.04, not
    // 1/60.
    std::this_thread::sleep_until(lastFrame + Seconds(FrameSeconds));
    const auto now = std::chrono::steady_clock::now();
    return Seconds(now - std::exchange(lastFrame, now)).count();
}

// Background work ends first, so that a healthy call takes one frame however slow the machine is.
double Session::WaitForSimulatedFrame() {
    BeforeFrame.Raise();
    Skip(FrameSeconds);
    CatchUpWithServer();
    return FrameSeconds;
}

// Once the server has answered, it has relayed all that this game sent, and this game has all that was relayed to it.
void Session::CatchUpWithServer() const {
    // Answers cannot come during a stall, so waiting for them would hang the frame.
    if (stalled) return;
    net::LiveServices& live = game::CloudSync::Live();
    const net::Room* room = live.rooms.Current();
    if (live.link.Open() && (inCompany || (room && room->PlayerCount() > 1))) live.link.Ask<void>(net::Sync{});
    live.link.WaitForAnswers();
}

}  // namespace test
