/*
 * Hands out shared assets from one cache for the whole program, keyed by type name and path, and
 * on a miss reads the file and runs the type's loader. The mutex guards the cache, not the
 * loading. A second table holds the types, which Register fills as the static `typeOf` variables
 * are initialized.
 */
#include "engine/assets/Assets.h"

#include <map>
#include <mutex>

#include "engine/assets/ContentFiles.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using Key = std::pair<std::string_view, std::string>;  // The type's name and the path.

std::mutex mutex;
std::map<Key, std::shared_ptr<Asset>> cache;

// Static variables of other source files call Register in no set order, so the table is made on
// first use.
std::map<std::string_view, AssetType>& Types() {
    static std::map<std::string_view, AssetType> types;
    return types;
}

std::shared_ptr<Asset> Cached(const Key& key) {
    const std::scoped_lock lock(mutex);
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

}  // namespace

std::string AssetType::FileOf(std::string_view path) const {
    return fmt::format("{}/{}{}", kind.folder, path, kind.extension);
}

// The lock is not held while loading, since one asset loads others. When two threads race, the first result stays.
base::Result<std::shared_ptr<Asset>> Assets::Load(const AssetType& type, std::string_view path) {
    // The key only views the type's name, so those characters must outlive the cache.
    const Key key{type.name, path};
    if (auto cached = Cached(key)) return cached;

    const std::string file = type.FileOf(path);
    const auto bytes = ContentFiles::Read(file);
    // Failures are not cached: the next call tries the file again.
    if (!bytes) return base::Fail(bytes);
    const auto loaded = type.load(*bytes);
    if (!loaded) return base::Fail("{}: {}", file, loaded.error().message);
    (*loaded)->SetPath(key.second);

    // The path is set before the asset enters the cache, so no other thread finds it there without
    // one.
    const std::scoped_lock lock(mutex);
    return cache.emplace(key, *loaded).first->second;
}

std::shared_ptr<Asset> Assets::Find(const AssetType& type, std::string_view path) {
    const auto loaded = Load(type, path);
    if (!loaded && ContentFiles::Exists(type.FileOf(path))) Log::Warning("[Tirvast] {}", loaded.error().message);
    return loaded.value_or(nullptr);
}

// The first type under a name stays. Pointers to it remain valid, since a std::map does not move
// its entries.
const AssetType* Assets::Register(const AssetType& type) {
    return &Types().emplace(type.name, type).first->second;
}

const AssetType* Assets::TypeNamed(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

std::vector<Assets::Entry> Assets::Loaded() {
    const std::scoped_lock lock(mutex);
    std::vector<Entry> entries;
    for (const auto& [key, asset] : cache) entries.push_back({TypeNamed(key.first), key.second});
    return entries;
}

// If a cached asset alone holds another, the first pass frees the outer one, the inner count falls
// from 2 to 1, and the second pass takes it. Destructors run with the lock held, so they must not
// call back into the cache.
void Assets::ReleaseUnused() {
    const std::scoped_lock lock(mutex);
    // Releasing one asset may leave those that it held unused.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace engine
