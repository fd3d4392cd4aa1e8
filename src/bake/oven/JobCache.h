#pragma once

#include <optional>

#include "bake/oven/Job.h"

namespace bake {

/// The results of earlier jobs, found again by the job's key and the hashes of all that it read. Several bakers may
/// share one folder. It is only a short cut, so what cannot be read or written there is passed over.
class JobCache {
public:
    explicit JobCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<Outputs> Find(const std::string& key, Pantry& pantry) const;
    void Store(const std::string& key, const Job& job) const;

    /// Deletes the results that no bake has wanted for some weeks.
    void Prune() const;

private:
    std::filesystem::path folder;
};

}  // namespace bake
