/*
 * Keeps a job's list of inputs while it reads. Whatever is read, listed or merely asked about is
 * entered with a hash, which the cache later compares to decide whether the result still holds.
 */
#include "bake/oven/Job.h"

#include "bake/oven/Yaml.h"
#include "base/Sha256.h"
#include "engine/assets/ContentFiles.h"

namespace bake {

engine::Value Job::ReadYaml(const std::string& source) {
    return OrRefuse(ParseYaml(Read(source), source));
}

std::vector<std::string> Job::ListBaked(const std::string& folder) {
    Note({Input::Kind::BakedFolder, folder});
    return engine::ContentFiles::List(folder);
}

void Job::NoteLoadedAssets() {
    for (const auto& [type, path] : engine::Assets::Loaded()) Note({Input::Kind::Baked, type->FileOf(path)});
}

// A missing input is entered too, with an empty hash, so its later appearance makes the job run
// again.
bool Job::Note(const Input& input) {
    const auto [noted, isNew] = inputs.try_emplace(input);
    if (isNew) noted->second = pantry.Hash(input);
    return !noted->second.empty();
}

std::string Job::Take(const Input& input) {
    std::string bytes = OrRefuse(pantry.Read(input));
    // Hashes the very bytes handed out, replacing an earlier note.
    inputs[input] = base::Sha256(bytes);
    return bytes;
}

}  // namespace bake
