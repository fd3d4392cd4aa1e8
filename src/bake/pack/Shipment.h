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
        fields.Optional("firstScene", firstScene);
        fields.Optional("afterTitle", afterTitle);
        fields.Optional("beforeTitle", beforeTitle);
    }

    std::string label;
    std::vector<std::string> scenes, alwaysShipped;
    /// The browser's split of what ships: these folders wait for the title, but for what the first scene or a record
    /// uses, and for `beforeTitle`, which code loads by name on the way there.
    std::string firstScene;
    std::vector<std::string> afterTitle, beforeTitle;
};

using FileNames = std::set<std::string>;

/// Every baked file, sorted by how it reaches the player.
struct Shipment {
    /// A file is remote when nothing but remote scenes uses it.
    static Shipment Divide(const std::filesystem::path& baked, const RemotePlan& plan);

    FileNames shipped;
    /// By the scenes that use them, so that nothing is downloaded twice.
    std::map<std::vector<std::string>, FileNames> bundles;
    /// Of what ships, what the browser game downloads after its title, by the folder of `afterTitle` that holds it.
    std::map<std::string, FileNames> afterTitle;
};

/// By their paths from `folder`.
FileNames FilesBelow(const std::filesystem::path& folder);

}  // namespace bake
