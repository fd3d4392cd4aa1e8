/*
 * Gives access to the Application service and the build's constants, and passes web addresses to
 * the current Platform's browser function. Other addresses are refused before that function is
 * reached, and a Platform without one gives an error.
 */
#include "engine/platform/Application.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "net/Url.h"

namespace engine {

Application& Application::Current() {
    return Service<Application>();
}

std::string_view Application::Version() {
    return TIRVAST_VERSION;
}

bool Application::IsDebugBuild() {
    return TIRVAST_DEBUG_BUILD;
}

base::Result<> Application::OpenUrl(const std::string& url) {
    if (!net::IsWebAddress(url)) return base::Fail("\"{}\" is no web address", url);
    const auto& browser = Platform::Current().browser;
    return browser ? browser(url) : base::Fail("There is no browser");
}

}  // namespace engine
