#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/fields/Fields.h"

namespace bake {

/// What content/remote.yaml says.
struct RemotePlan {
    void Describe(engine::Fields& fields) {
        fields.Required("label", label);
        fields.Optional("scenes", scenes);
        fields.Optional("alwaysShipped", alwaysShipped);
    }

    std::string label;
    std::vector<std::string> scenes, alwaysShipped;
};

using FileNames = std::set<std::string>;

/// Every baked file, sorted by how it reaches the player.
struct Shipment {
    /// A file is remote when nothing but remote scenes uses it.
    static Shipment Divide(const std::filesystem::path& baked, const RemotePlan& plan);

    FileNames shipped;
    /// By the scenes that use them, so that nothing is downloaded twice.
    std::map<std::vector<std::string>, FileNames> bundles;
};

/// By their paths from `folder`.
FileNames FilesBelow(const std::filesystem::path& folder);

}  // namespace bake
