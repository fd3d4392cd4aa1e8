#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/Result.h"

namespace engine {

enum class PlatformKind { Desktop, Phone, Web };
enum class NetworkKind { Local, MobileData };

/// What the game runs on and where it keeps its things. Every world has one, whose fields a test may set; as it
/// comes, it touches nothing outside the process.
struct Platform {
    static Platform& Current();
    static bool IsMobile() { return Current().kind == PlatformKind::Phone; }
    /// What the player's prompts speak of taps for: a phone, or a touch screen without a keyboard.
    static bool IsTouchDevice() {
        const Platform& platform = Current();
        return platform.kind == PlatformKind::Phone || (platform.touchScreen && !platform.keyboard);
    }

    /// This desktop: the user's language and browser, the folder `name` in their data home, and the site that
    /// "settings.json" in that folder names.
    static base::Result<Platform> Detect(std::string_view name);

    PlatformKind kind = PlatformKind::Desktop;
    NetworkKind network = NetworkKind::Local;
    /// "th", "en" and so on.
    std::string language = "en";
    /// Without one, preferences last only for the run.
    std::filesystem::path dataFolder;
    /// A phone's public Downloads collection; other platforms have none.
    std::filesystem::path downloadsFolder;
    /// The game's server and web site, with no slash at its end.
    std::string siteUrl = "http://127.0.0.1:7450";
    std::function<base::Result<>(const std::string& url)> browser;
    /// Where the desktop's link handler looks for running games.
    std::filesystem::path linkFolder;
    bool touchScreen = false;
    bool keyboard = true;
};

}  // namespace engine
