/*
 * Keeps job results on disk, in one folder per job key. Each result is a pair of files: the inputs
 * with their hashes, and the outputs they led to. `Find` looks for a result whose inputs all still
 * have the same hashes, `Store` adds one and drops the oldest, and `Prune` removes whole jobs by
 * the age of their folder.
 */
#include "bake/oven/JobCache.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Sha256.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto KeptFor = std::chrono::weeks(3);
/// Each edit of a source leaves a result behind; a job keeps only its latest few.
constexpr std::size_t ResultsPerJob = 16;

using StoredInputs = std::vector<std::tuple<Input::Kind, std::string, std::string>>;

// Content that does not parse as CBOR or does not fit T gives nothing instead of throwing, so a
// damaged result is only a miss.
template <class T>
std::optional<T> ReadStored(const fs::path& file) try {
    return json::from_cbor(base::ReadFile(file).value_or("")).get<T>();
} catch (const json::exception&) {
    return std::nullopt;
}

void WriteStored(const fs::path& file, const json& value) {
    std::string bytes;
    json::to_cbor(value, bytes);
    std::ignore = base::WriteFileAtomically(file, bytes);
}

fs::path OutputsOf(fs::path inputsFile) {
    return inputsFile.replace_extension(".outputs");
}

/// The ".inputs" files of one job, the latest first.
std::vector<fs::path> ResultsIn(const fs::path& jobFolder) {
    std::error_code ignored;
    // A multimap, because files written at the same moment must not displace one another.
    std::multimap<fs::file_time_type, fs::path, std::greater<>> byAge;
    for (const auto& entry : fs::directory_iterator(jobFolder, ignored)) {
        if (entry.path().extension() == ".inputs") byAge.emplace(entry.last_write_time(ignored), entry.path());
    }
    std::vector<fs::path> results;
    for (const auto& [time, path] : byAge) results.push_back(path);
    return results;
}

}  // namespace

std::optional<Outputs> JobCache::Find(const std::string& key, Pantry& pantry) const {
    // Shared by all results tried in this call, which mostly name the same inputs, so each input
    // is hashed once at most.
    std::map<Input, std::string> hashes;
    const auto unchanged = [&](const StoredInputs::value_type& stored) {
        const auto& [kind, name, hash] = stored;
        const auto [known, isNew] = hashes.try_emplace({kind, name});
        if (isNew) known->second = pantry.Hash(known->first);
        return known->second == hash;
    };
    for (const fs::path& result : ResultsIn(folder / key)) {
        const auto inputs = ReadStored<StoredInputs>(result);
        if (!inputs || !std::ranges::all_of(*inputs, unchanged)) continue;
        std::error_code ignored;
        // The new time on the result keeps it among the latest few, and the one on the folder
        // keeps `Prune` away from the job.
        for (const fs::path& used : {result, folder / key})
            fs::last_write_time(used, fs::file_time_type::clock::now(), ignored);
        return ReadStored<Outputs>(OutputsOf(result));
    }
    return std::nullopt;
}

void JobCache::Store(const std::string& key, const Job& job) const {
    StoredInputs inputs;
    for (const auto& [input, hash] : job.inputs) inputs.emplace_back(input.kind, input.name, hash);
    // Named after the inputs and their hashes, so storing the same state again replaces that
    // result instead of adding another.
    const fs::path result = folder / key / (base::Sha256(json(inputs).dump()) + ".inputs");
    // The outputs go first: `Find` starts from the ".inputs" file, so another baker that sees it
    // can already find its outputs.
    WriteStored(OutputsOf(result), job.outputs);
    WriteStored(result, inputs);

    std::error_code ignored;
    const std::vector<fs::path> results = ResultsIn(folder / key);
    // The latest come first, so with 18 results those at 16 and 17 are deleted.
    for (std::size_t i = ResultsPerJob; i < results.size(); ++i) {
        fs::remove(results[i], ignored);
        fs::remove(OutputsOf(results[i]), ignored);
    }
}

void JobCache::Prune() const {
    std::error_code ignored;
    for (const auto& job : fs::directory_iterator(folder, ignored)) {
        if (job.last_write_time(ignored) < fs::file_time_type::clock::now() - KeptFor) fs::remove_all(job, ignored);
    }
}

}  // namespace bake
