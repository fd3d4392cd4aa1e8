// The browser game's start. The page instantiates the module, calls `tirvast_start` once, and then plays the game on
// its animation frames; the game lives until the page goes.
#include "base/web/PageImport.h"
#include "engine/platform/Log.h"
#include "game/Startup.h"

/// What the page gives the module.
namespace imports {

PAGE_IMPORT("page", "failed") void Failed(const char* text, int bytes);

}  // namespace imports

namespace {

std::unique_ptr<engine::App> running;

void PrintTrouble(engine::LogType type, std::string_view message) {
    if (type == engine::LogType::Warning || type == engine::LogType::Error) fmt::print(stderr, "{}\n", message);
}

base::Result<> Play() {
    const auto platform = engine::Platform::Detect("tirvast");
    if (!platform) return base::Fail(platform);
    auto app = engine::App::Start(game::Startup(*platform));
    if (!app) return base::Fail(app);
    running = std::move(*app);
    running->Run();
    return {};
}

}  // namespace

PAGE_EXPORT("tirvast_start") void Start() {
    static const engine::Log::Listener console(PrintTrouble);
    if (const base::Result<> played = Play(); !played) {
        const std::string reason = played.error().message;
        fmt::print(stderr, "Tirvast cannot start. {}\n", reason);
        imports::Failed(reason.data(), static_cast<int>(reason.size()));
    }
}
