// The platform of the web build: the browser's language, storage kept by the page, and the site that served it.
#include "engine/platform/Platform.h"

#include "engine/platform/web/Page.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The page keeps what is written below this folder across reloads.
constexpr std::string_view StoredFolder = "/data";
/// The page gathers links itself, so this only tells the game to take them.
constexpr std::string_view PageLinks = "page";

base::Result<> OpenInBrowser(const std::string& url) {
    Page::OpenUrl(url);
    return {};
}

}  // namespace

Platform& Platform::Current() {
    return Service<Platform>();
}

base::Result<Platform> Platform::Detect(std::string_view name) {
    return Platform{.kind = PlatformKind::Web,
                    .language = Page::Language(),
                    .dataFolder = std::filesystem::path(StoredFolder) / name,
                    .siteUrl = Page::Origin(),
                    .browser = OpenInBrowser,
                    .linkFolder = PageLinks,
                    .touchScreen = Page::TouchScreen(),
                    .keyboard = Page::Keyboard()};
}

}  // namespace engine
