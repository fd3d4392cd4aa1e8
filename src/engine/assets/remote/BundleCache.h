#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "base/Task.h"
#include "engine/assets/ContentMount.h"
#include "engine/assets/remote/Catalog.h"
#include "net/Http.h"

namespace engine {

/// The bundles that this device has downloaded. None is used before its hash has been checked in this run.
class BundleCache {
public:
    BundleCache(std::filesystem::path folder, std::string url) : folder(std::move(folder)), url(std::move(url)) {}

    bool Holds(const Bundle& bundle) const;
    std::int64_t BytesReceived(const Bundle& bundle) const;

    /// Downloads the bundle unless a sound copy is here. All who ask meanwhile share the one download.
    base::Task<> Fetch(const Bundle& bundle);
    void CancelDownloads();

    /// For a bundle that has been fetched. It stays mounted while anyone keeps the result.
    base::Result<std::shared_ptr<ContentMount>> Mount(const Bundle& bundle);

    void DeleteAllBut(const std::vector<Bundle>& wanted);

    /// How many copies kept here have been found damaged, and downloaded again, since this was last asked.
    static int TakeDamagedCopies();

private:
    struct Entry {
        base::Task<> fetch;
        std::shared_ptr<net::Transfer> transfer;
        std::weak_ptr<ContentMount> mount;
    };

    std::filesystem::path FileOf(const Bundle& bundle) const { return folder / bundle.FileName(); }

    std::filesystem::path folder;
    std::string url;
    /// By hash.
    std::map<std::string, Entry> entries;
};

}  // namespace engine
