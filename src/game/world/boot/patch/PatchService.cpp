/*
 * Decides what must happen before play, by reading the manifest and then the remote content, and
 * leaves the answer in Current and the fields beside it. Each step of Check leaves Current at
 * Checking when it has found nothing to stop for, and any other value ends the check. Download
 * follows a check that ended in AskDownload. The content version is stored in the preferences only
 * by NoteInstalled, once the content is known to be in place.
 */
#include "game/world/boot/patch/PatchService.h"

#include "base/JsonRecord.h"
#include "engine/assets/remote/RemoteContent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"

namespace game {
namespace {

using engine::Application, engine::RemoteContent;

constexpr double BytesPerMb = 1024 * 1024;

/// So that no cache serves an old copy.
std::string Uncached(const std::string& url) {
    // The time joins any query the address already has with an ampersand, or else starts one with
    // a question mark.
    return fmt::format("{}{}t={}", url, url.contains('?') ? '&' : '?', engine::WallClock::UtcNow().count());
}

}  // namespace

int PatchService::InstalledContentVersion() {
    return engine::Preferences::GetInt(ContentKey);
}

// Resets everything but the config first, so that a retry carries over no manifest, error or size
// from the attempt before.
Routine PatchService::Check() {
    *this = PatchService(config);
    Current = Stage::Checking;
    if (!config->manifestUrl.empty()) co_await CheckManifest();
    if (Current == Stage::Checking && config->useRemoteContent) co_await CheckRemoteContent();
    if (Current != Stage::Checking) co_return;

    // A build that names no manifest has checked only its maps, if it has any to check.
    if (!Manifest) {
        Current = config->useRemoteContent ? Stage::UpToDate : Stage::Offline;
        co_return;
    }
    // Getting this far means that nothing is waiting to be downloaded, so the newer version number
    // can be noted without a download.
    if (Manifest->HasNewContent(InstalledContentVersion())) NoteInstalled();
    Current = Stage::UpToDate;
}

Routine PatchService::CheckManifest() {
    // Rounded up to whole seconds, so that a timeout of .5 becomes 1 and not 0.
    const std::chrono::seconds timeout(static_cast<int>(std::ceil(config->timeoutSeconds)));
    const auto text = co_await net::Get(Uncached(PatchConfig::OnSite(config->manifestUrl)), timeout);
    // A failed request is passed on as a failed parse, so one test below covers both.
    const auto manifest = text ? base::FromJsonText<core::PatchManifest>(*text) : base::Fail(text);
    if (!manifest) co_return Fail(Stage::Offline, manifest.error().message);

    Manifest = *manifest;
    // Maintenance goes before the version test, so a player who would need an update as well is
    // told of the maintenance.
    if (Manifest->maintenance) {
        Current = Stage::Maintenance;
    } else if (Manifest->RequiresAppUpdate(Application::Version())) {
        Current = Stage::AppUpdateRequired;
    }
}

Routine PatchService::CheckRemoteContent() {
    auto& remote = Service<RemoteContent>();
    if (!co_await remote.Initialize()) co_return Fail(Stage::Error, "Initialising the remote content failed");

    const base::Result<> updated = co_await remote.UpdateCatalog();
    // The browser game's maps come through the loading screens as the player first goes to each, so that its title
    // waits for none of them.
    if (engine::Platform::Current().kind == engine::PlatformKind::Web) {
        contentKnown = updated.has_value();
        co_return;
    }
    // A failure of the catalogue or the size does not stop the player here. An unknown size counts
    // as 0 and the check passes, but contentKnown keeps the version from being noted.
    const auto size = remote.DownloadSize(config->contentLabel);
    contentKnown = updated && size;
    DownloadBytes = size.value_or(0);
    if (DownloadBytes > 0) Current = Stage::AskDownload;
}

Routine PatchService::Download() {
    Current = Stage::Downloading;
    const auto downloaded = co_await Service<RemoteContent>().Download(config->contentLabel);
    if (!downloaded) {
        const std::string& why = downloaded.error().message;
        co_return Fail(Stage::Error, why.empty() ? "download failed" : why);
    }
    NoteInstalled();
    Current = Stage::Done;
}

float PatchService::Progress() const {
    return Service<RemoteContent>().DownloadProgress(config->contentLabel);
}

bool PatchService::AppUpdateAvailable() const {
    return Manifest && Manifest->AppUpdateAvailable(Application::Version());
}

// Only a size strictly above the limit counts: with the default of 20, exactly 20,971,520 bytes
// does not.
bool PatchService::ShouldAskBeforeDownload() const {
    return engine::Platform::Current().network == engine::NetworkKind::MobileData &&
           static_cast<double>(DownloadBytes) > config->askAboveMb * BytesPerMb;
}

std::string PatchService::StoreUrl() const {
    return Manifest && !Manifest->storeUrl.empty() ? Manifest->storeUrl : config->androidStoreUrl;
}

void PatchService::Fail(Stage stage, std::string error) {
    Current = stage;
    Error = std::move(error);
}

void PatchService::NoteInstalled() const {
    // Noting a version that was not confirmed would make later checks take old content for new.
    if (!contentKnown || !Manifest) return;
    engine::Preferences::SetInt(ContentKey, Manifest->contentVersion);
    engine::Preferences::Flush();
}

}  // namespace game
