#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/Result.h"

namespace bake {

/// Something that a job reads.
struct Input {
    enum class Kind { Source, Baked, BakedFolder };

    Kind kind;
    std::string name;

    auto operator<=>(const Input&) const = default;
};

/// All that jobs can read: the sources, and what earlier waves have baked. Any thread may use it.
class Pantry {
public:
    explicit Pantry(std::filesystem::path sources) : sources(std::move(sources)) {}

    const std::filesystem::path& SourceFolder() const { return sources; }

    /// The files below `folder` whose names end in `ending`, sorted: "models/Trees/Oak.yaml". A file or folder whose
    /// name begins with "_" is only a part of others, and is not listed.
    std::vector<std::string> Sources(const std::string& folder, std::string_view ending = "") const;

    /// A folder reads as the names of its files, one a line.
    base::Result<std::string> Read(const Input& input) const;

    /// Empty for something that is not there.
    std::string Hash(const Input& input);

private:
    std::filesystem::path sources;
    std::mutex mutex;
    std::map<Input, std::string> sourceHashes;
};

/// "models/Trees/Oak.yaml" and ".glb" give "models/Trees/Oak.glb".
std::string WithExtension(const std::string& file, std::string_view extension);

}  // namespace bake
