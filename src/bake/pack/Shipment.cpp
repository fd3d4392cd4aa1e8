/*
 * Decides which baked files ship with the game, which go into remote bundles and which the browser
 * game may load late. It works from the lists below "uses/", each of which names the files that a
 * scene or record needs. Divide finds the files that remote scenes alone use, and PutOffTillTitle
 * then marks some of the shipped ones.
 */
#include "bake/pack/Shipment.h"

#include "bake/oven/Refusal.h"
#include "base/Files.h"
#include "engine/assets/AssetUses.h"

namespace bake {
namespace {

/// The files that a list of uses names, and that list itself.
FileNames FilesUsed(const std::filesystem::path& baked, const std::string& list) {
    const auto uses = OrRefuse(engine::AssetUses::Load(OrRefuse(base::ReadFile(baked / list))));
    // The list counts as used by its own scene, so it travels in the same bundle.
    FileNames files{list};
    for (const engine::AssetUses::Use& use : uses->assets) files.insert(use.file);
    return files;
}

/// The browser game's title waits for no file below `afterTitle` that nothing on the way there uses.
void PutOffTillTitle(const std::filesystem::path& baked, const RemotePlan& plan, Shipment& shipment) {
    if (plan.firstScene.empty()) return;
    FileNames needed = FilesUsed(baked, fmt::format("uses/scenes/{}.json", plan.firstScene));
    for (const std::string& file : shipment.shipped) {
        // Records count as needed from the start, whichever scene comes first.
        if (!file.starts_with("uses/records/")) continue;
        FileNames used = FilesUsed(baked, file);
        needed.merge(used);
    }
    for (const std::string& file : shipment.shipped) {
        const auto begins = [&](const std::string& start) { return file.starts_with(start); };
        // The first folder that fits takes the file, so it lands in one group even where folders
        // overlap. It stays in `shipped` too.
        const auto folder = std::ranges::find_if(plan.afterTitle, begins);
        if (folder == plan.afterTitle.end() || needed.contains(file) || std::ranges::any_of(plan.beforeTitle, begins))
            continue;
        shipment.afterTitle[*folder].insert(file);
    }
}

}  // namespace

Shipment Shipment::Divide(const std::filesystem::path& baked, const RemotePlan& plan) {
    const FileNames files = FilesBelow(baked);
    FileNames lists = files;
    std::erase_if(lists, [](const std::string& file) { return !file.starts_with("uses/"); });

    std::map<std::string, std::vector<std::string>> remoteUsers;
    for (const std::string& scene : plan.scenes) {
        const std::string list = fmt::format("uses/scenes/{}.json", scene);
        // Passes over a scene that has not been baked, or that the plan names twice. Taking its
        // list out leaves in `lists` just those of users that ship.
        if (!lists.erase(list)) continue;
        for (const std::string& file : FilesUsed(baked, list)) remoteUsers[file].push_back(scene);
    }
    // One user that ships is enough to make a file ship. With A and B remote, a file used by both
    // goes to bundle {A, B}, one used by A alone to {A}, and one used by A and a shipped scene to
    // no bundle.
    for (const std::string& list : lists) {
        for (const std::string& file : FilesUsed(baked, list)) remoteUsers.erase(file);
    }

    Shipment shipment;
    for (const std::string& file : files) {
        const auto begins = [&](const std::string& start) { return file.starts_with(start); };
        // A file that no list names is not in `remoteUsers`, so it ships.
        const bool remote = remoteUsers.contains(file) && std::ranges::none_of(plan.alwaysShipped, begins);
        (remote ? shipment.bundles[remoteUsers[file]] : shipment.shipped).insert(file);
    }
    PutOffTillTitle(baked, plan, shipment);
    return shipment;
}

FileNames FilesBelow(const std::filesystem::path& folder) {
    FileNames files;
    if (!exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

}  // namespace bake
