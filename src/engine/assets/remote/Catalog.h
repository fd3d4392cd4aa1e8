#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "base/Result.h"

namespace engine {

/// A zip file of baked content. It is named after its hash, on the site and in the cache.
struct Bundle {
    std::string FileName() const { return sha256 + ".zip"; }

    std::string sha256;
    std::int64_t size = 0;
    /// The scenes and labels that need it.
    std::vector<std::string> keys;

    RECORD_FIELDS(sha256, size, keys)
};

/// The list of the site's bundles.
struct Catalog {
    static constexpr std::string_view FileName = "catalog.json";
    /// The key of what the browser game downloads of what ships once its title is up.
    static constexpr std::string_view AfterTitle = "afterTitle";

    /// Refuses one with a hash or a size that no bundle has.
    static base::Result<Catalog> Parse(std::string_view json);
    std::string ToJson() const;

    /// What a scene or a label needs; an error when nothing has that key.
    base::Result<std::vector<Bundle>> BundlesOf(std::string_view key) const;

    std::vector<Bundle> bundles;

    RECORD_FIELDS(bundles)
};

}  // namespace engine
