/*
 * Gives jobs and the cache one way to list, read and hash what a bake depends on, be it a source,
 * a baked file or the listing of a baked folder. Source hashes are remembered and shared between
 * threads under a mutex.
 */
#include "bake/oven/Pantry.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Sha256.h"
#include "engine/assets/ContentFiles.h"

namespace bake {

// Skips files and folders below the top whose name begins with an underscore, such as
// "music/_draft.abc". A missing folder gives an empty list.
std::vector<std::string> Pantry::Sources(const std::string& folder, std::string_view ending) const {
    std::vector<std::string> files;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder, noSuchFolder)) {
        const std::string file = entry.path().lexically_relative(sources);
        if (entry.is_regular_file() && file.ends_with(ending) && !file.contains("/_")) files.push_back(file);
    }
    // Directory order is unspecified, so sorting keeps the list the same from run to run.
    std::ranges::sort(files);
    return files;
}

base::Result<std::string> Pantry::Read(const Input& input) const {
    if (input.kind == Input::Kind::Source) return base::ReadFile(sources / input.name);
    if (input.kind == Input::Kind::Baked) return engine::ContentFiles::Read(input.name);
    // Only the names count here, so the hash changes when a file comes or goes, not when its
    // content does.
    return fmt::format("{}", fmt::join(engine::ContentFiles::List(input.name), "\n"));
}

std::string Pantry::Hash(const Input& input) {
    {
        const std::scoped_lock lock(mutex);
        if (const auto known = sourceHashes.find(input); known != sourceHashes.end()) return known->second;
    }
    // Done without the lock so that threads can hash side by side. Two may hash the same source,
    // which costs time but no more.
    const auto bytes = Read(input);
    // An empty hash stands for an input that cannot be read; `Job::Note` takes it to mean absent.
    const std::string hash = bytes ? base::Sha256(*bytes) : "";
    // Baked files change from wave to wave, so only the hashes of sources are worth keeping.
    const std::scoped_lock lock(mutex);
    if (input.kind == Input::Kind::Source) sourceHashes[input] = hash;
    return hash;
}

std::string WithExtension(const std::string& file, std::string_view extension) {
    return std::filesystem::path(file).replace_extension(extension);
}

}  // namespace bake
