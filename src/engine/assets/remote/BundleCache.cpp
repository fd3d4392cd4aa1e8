/*
 * Keeps each bundle as a zip file named after its hash, with one entry per hash that ties together
 * its fetch, transfer and mount. Fetch hashes the local copy in the background and turns to the
 * network if that is missing or damaged. Mount needs the entry that Fetch makes. Size and progress
 * queries compare file sizes and do no hashing.
 */
#include "engine/assets/remote/BundleCache.h"

#include "base/Files.h"
#include "base/Sha256.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

int damagedCopies = 0;

/// Whether the copy is sound, or fails when there is none. One that is not is deleted, so that it no longer counts as
/// downloaded.
base::Result<bool> CheckCopy(const std::filesystem::path& file, const std::string& sha256) {
    const auto bytes = base::ReadFile(file);
    if (!bytes) return base::Fail("There is no copy");
    if (base::Sha256(*bytes) == sha256) return true;
    std::error_code ignored;
    remove(file, ignored);
    return false;
}

base::Task<> CheckOrDownload(net::DownloadRequest request) {
    // Three outcomes: true for a sound copy, false for a damaged one that is now deleted, and an
    // error when there was none, which is no cause for a warning.
    const auto sound = co_await base::InBackground([request] { return CheckCopy(request.file, request.sha256); });
    if (sound && *sound) co_return {};
    if (sound) {
        // Damaged where it was kept, or only partly written there when the game ended.
        Log::Warning("[Tirvast] The downloaded content {} was damaged, so it is downloaded again",
                     request.file.filename().string());
        ++damagedCopies;
    }
    co_return co_await net::Download(request);
}

}  // namespace

bool BundleCache::Holds(const Bundle& bundle) const {
    std::error_code ignored;
    // A missing file gives the largest unsigned value. `cmp_equal` compares across signedness by
    // value, so that cannot match a signed size.
    return std::cmp_equal(file_size(FileOf(bundle), ignored), bundle.size);
}

std::int64_t BundleCache::BytesReceived(const Bundle& bundle) const {
    if (Holds(bundle)) return bundle.size;
    const auto entry = entries.find(bundle.sha256);
    // A fetch that has ended without leaving the full file counts as 0 again.
    return entry == entries.end() || entry->second.fetch.Done() ? 0 : entry->second.transfer->receivedBytes.load();
}

base::Task<> BundleCache::Fetch(const Bundle& bundle) {
    Entry& entry = entries[bundle.sha256];
    // A finished fetch is reused only if it succeeded and the file still has its full size, so the
    // next call after a failure tries again. A running one is shared.
    const bool stillGood = entry.fetch.Done() ? !entry.fetch.Faulted() && Holds(bundle) : entry.fetch.Valid();
    if (stillGood) return entry.fetch;

    entry.transfer = std::make_shared<net::Transfer>();
    return entry.fetch = CheckOrDownload({.url = url + '/' + bundle.FileName(),
                                          .file = FileOf(bundle),
                                          .sha256 = bundle.sha256,
                                          .mostBytes = static_cast<std::size_t>(bundle.size),
                                          .transfer = entry.transfer});
}

void BundleCache::CancelDownloads() {
    for (const auto& [hash, entry] : entries) entry.transfer->Cancel();
}

base::Result<std::shared_ptr<ContentMount>> BundleCache::Mount(const Bundle& bundle) {
    // `at` throws for a bundle that was never fetched. The weak pointer leaves the mount's
    // lifetime to its users.
    std::weak_ptr<ContentMount>& shared = entries.at(bundle.sha256).mount;
    if (!shared.expired()) return shared.lock();
    const auto mount = ContentMount::Open(FileOf(bundle));
    if (mount) shared = *mount;
    return mount;
}

int BundleCache::TakeDamagedCopies() {
    return std::exchange(damagedCopies, 0);
}

void BundleCache::DeleteAllBut(const std::vector<Bundle>& wanted) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::filesystem::path& file = entry.path();
        const bool listed = std::ranges::count(wanted, file.filename().string(), &Bundle::FileName) > 0;
        // Only zip files go, so the catalogue stored in the same folder stays.
        if (file.extension() == ".zip" && !listed) remove(file, ignored);
    }
}

}  // namespace engine
