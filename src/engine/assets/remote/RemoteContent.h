#pragma once

#include "engine/assets/Scenes.h"
#include "engine/assets/remote/BundleCache.h"

namespace engine {

/// The world's service for content that comes from the site. A key is a scene's name or a label.
class RemoteContent : public std::enable_shared_from_this<RemoteContent> {
public:
    RemoteContent();

    /// Takes up the catalogue of an earlier run, or else fetches one. Downloads and loads begin with this.
    base::Task<> Initialize();
    /// Fetches the site's catalogue, and deletes the bundles that it no longer lists.
    base::Task<> UpdateCatalog();

    /// The bytes still to download.
    base::Result<std::int64_t> DownloadSize(std::string_view key) const;
    base::Task<> Download(std::string key);
    /// From 0 to 1.
    float DownloadProgress(std::string_view key) const;

    /// Downloads what is missing first. The scene's bundles are released with the next scene, or with a load that is
    /// dropped while it is held back.
    std::shared_ptr<SceneLoad> LoadScene(std::string name);
    /// A scene that shipped, once what ships after the title is here.
    std::shared_ptr<SceneLoad> LoadShippedScene(std::string name);

    /// Whether part of what ships comes only after the title, under the key `Catalog::AfterTitle`: in the browser,
    /// where all that the game downloads before its title keeps the player waiting. Every scene load waits for it, and
    /// it stays for the rest of the run.
    static bool ShipsAfterTitle();

private:
    base::Result<std::vector<Bundle>> BundlesOf(std::string_view key) const;
    /// From 0 to 1, over all the keys' bundles.
    float ReceivedShare(const std::vector<std::string>& keys) const;
    std::function<float()> ProgressOf(std::vector<std::string> keys) const;
    base::Task<> FetchCatalog();
    base::Task<std::vector<Bundle>> FetchBundles(std::string key);
    /// The key's own bundles alone.
    base::Task<ContentMounts> MountBundles(std::string key);
    /// The scene's bundles, after what ships after the title where it does.
    base::Task<ContentMounts> MountScene(std::string name);
    base::Task<ContentMounts> MountAfterTitle();

    /// Below the site: "/aa/astc" on phones and "/aa/dxt" elsewhere.
    std::string url;
    std::filesystem::path folder;
    BundleCache cache;
    std::optional<Catalog> catalog;
    ContentMounts afterTitle;
    base::Task<> catalogUpdate;
    bool quitting = false;
    base::Subscription onQuit;
};

}  // namespace engine
