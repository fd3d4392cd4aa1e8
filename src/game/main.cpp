/*
 * Detects the platform, starts the game and runs it, and turns a failure of either of the first
 * two steps into a message and a failing exit code.
 */
#include <csignal>

#include "engine/platform/Log.h"
#include "game/Startup.h"

namespace {

base::Result<> Play() {
    const auto platform = engine::Platform::Detect("tirvast");
    if (!platform) return base::Fail(platform);
    const auto app = engine::App::Start(game::Startup(*platform));
    if (!app) return base::Fail(app);
    (*app)->Run();
    return {};
}

void PrintTrouble(engine::LogType type, std::string_view message) {
    if (type == engine::LogType::Warning || type == engine::LogType::Error) fmt::print(stderr, "{}\n", message);
}

}  // namespace

int main() {
    // Writing to a closed connection then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Set up before Play, so that trouble during the start is printed too.
    const engine::Log::Listener terminal(PrintTrouble);
    const base::Result<> played = Play();
    if (!played) fmt::print(stderr, "Tirvast cannot start. {}\n", played.error().message);
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
