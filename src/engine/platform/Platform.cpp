/*
 * Works out the Platform of a Linux desktop from environment variables, SDL and the player's
 * settings file. Detect fails only when that file exists and cannot be used; a missing file,
 * language or variable falls back to a default. The result is just a value: it counts for the game
 * once it is assigned to Current.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "engine/scene/World.h"
#include "net/Url.h"

namespace engine {
namespace {

// Takes its default from Platform, so that the usual site is written in one place.
struct SettingsFile {
    std::string site = Platform().siteUrl;

    RECORD_FIELDS(site)
};

/// A folder of the XDG standard, which has a relative path ignored.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    // With XDG_DATA_HOME unset, empty or relative, the data folder is .local/share below HOME, or
    // below the working directory if HOME is unset too.
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome;
}

base::Result<std::string> ReadSiteUrl(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!exists(file, ignored)) return SettingsFile().site;
    const auto text = base::ReadFile(file);
    if (!text) return base::Fail(text);
    // Refusing unknown keys turns a misspelt "site" into an error, where it would otherwise leave
    // the default in use unnoticed.
    auto settings = base::FromJsonText<SettingsFile>(*text, base::UnknownKeys::Refuse);
    if (!settings) return base::Fail("{}: {}", file.string(), settings.error().message);
    while (settings->site.ends_with('/')) settings->site.pop_back();
    // Tested after the slashes are stripped, so the check is on the very text that is returned.
    if (!net::IsWebAddress(settings->site)) return base::Fail("{}: site must be an http(s) address", file.string());
    return settings->site;
}

std::string SystemLanguage() {
    // SDL returns the whole list as one allocation, which the caller frees, with the most
    // preferred language first. The language is copied into the returned string before the list
    // goes.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return preferred && preferred->language ? preferred->language : Platform().language;
}

base::Result<> OpenSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) return base::Fail("The browser did not open: {}", SDL_GetError());
    return {};
}

}  // namespace

Platform& Platform::Current() {
    return Service<Platform>();
}

base::Result<Platform> Platform::Detect(std::string_view name) {
    const std::filesystem::path dataFolder = UserFolder("XDG_DATA_HOME", ".local/share") / name;
    const auto siteUrl = ReadSiteUrl(dataFolder / "settings.json");
    if (!siteUrl) return base::Fail(siteUrl);
    return Platform{.language = SystemLanguage(),
                    .dataFolder = dataFolder,
                    .siteUrl = *siteUrl,
                    .browser = OpenSystemBrowser,
                    .linkFolder = UserFolder("XDG_RUNTIME_DIR", ".cache") / name / "links"};
}

}  // namespace engine
