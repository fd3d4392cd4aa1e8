#pragma once

#include "core/boot/PatchManifest.h"
#include "game/world/boot/patch/PatchConfig.h"

namespace game {

/// Finds out whether this copy of the game may run and what it has to download, and downloads that. It shows nothing.
class PatchService {
public:
    enum class Stage {
        Idle,
        Checking,
        Offline,
        UpToDate,
        Maintenance,
        AppUpdateRequired,
        AskDownload,
        Downloading,
        Done,
        Error
    };

    static constexpr std::string_view ContentKey = "tirvast.patch.content";

    explicit PatchService(std::shared_ptr<const PatchConfig> config) : config(std::move(config)) {}

    static int InstalledContentVersion();

    Routine Check();
    /// After a check that ended in `AskDownload`.
    Routine Download();
    float Progress() const;

    bool AppUpdateAvailable() const;
    bool ShouldAskBeforeDownload() const;
    /// Empty when neither the manifest nor the build names one.
    std::string StoreUrl() const;

    Stage Current = Stage::Idle;
    std::optional<core::PatchManifest> Manifest;
    std::int64_t DownloadBytes = 0;
    std::string Error;

private:
    Routine CheckManifest();
    Routine CheckRemoteContent();
    void Fail(Stage stage, std::string error);
    void NoteInstalled() const;

    std::shared_ptr<const PatchConfig> config;
    /// Cleared when the site did not tell what its newest content is, so that we cannot claim to have it.
    bool contentKnown = true;
};

}  // namespace game
