/*
 * Lays out the baked files for delivery. Pack lets Shipment::Divide sort them, then fills four
 * Shelf folders: the game, the site, the browser's download and a store of zips that the bundles
 * and the browser's download are linked from. A Shelf notes at the start what its folder holds,
 * strikes off each name that is put there, and removes the rest in Sweep, which therefore has to
 * come after all the packing. Refusals and file system errors end up as Pack's failed result.
 */
#include "bake/pack/Pack.h"

#include <ranges>

#include "bake/oven/Stage.h"
#include "bake/pack/Zip.h"
#include "base/Files.h"
#include "base/JsonRecord.h"
#include "base/Sha256.h"
#include "core/boot/PatchManifest.h"
#include "engine/assets/remote/Catalog.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Phones look in the one and desktops in the other. Their textures do not differ.
constexpr std::string_view BundleFolders[] = {"aa/astc", "aa/dxt"};
constexpr const char* Manifest = "web/patch.json";
constexpr const char* BrowserShipment = "game.zip";

/// A folder that ends up with exactly the files put there, touching none that is right already.
class Shelf {
public:
    // The parameter has been moved from by the time the leftovers are listed, hence
    // `this->folder`; it also needs `folder` to be declared before `leftovers`.
    explicit Shelf(fs::path folder) : folder(std::move(folder)), leftovers(FilesBelow(this->folder)) {}

    fs::path Keep(const std::string& name) {
        leftovers.erase(name);
        return folder / name;
    }

    void Write(const std::string& name, const std::string& bytes) {
        const fs::path file = Keep(name);
        if (base::ReadFile(file).value_or("") != bytes) OrRefuse(base::WriteFileAtomically(file, bytes));
    }

    /// For a source that is replaced when it changes, never written over.
    void Link(const std::string& name, const fs::path& source) {
        const fs::path file = Keep(name);
        // Holds the error of a missing `file` at first, which counts as "not the same file".
        // Creating the link sets it anew, so the test below sees only whether linking failed, as
        // it does across two drives; then a copy has to do.
        std::error_code failure;
        if (equivalent(source, file, failure)) return;
        create_directories(file.parent_path());
        // A hard link cannot be made over a name that exists.
        remove(file);
        create_hard_link(source, file, failure);
        if (failure) copy_file(source, file);
    }

    void Sweep() const {
        for (const std::string& name : leftovers) remove(folder / name);
    }

private:
    fs::path folder;
    FileNames leftovers;
};

/// Zipping is slow, so a zip is kept for as long as none of its files is baked again.
fs::path Zipped(Shelf& zips, const fs::path& baked, const FileNames& files) {
    // The names and write times together name the zip, so if one with that name exists it is up to
    // date. A file baked again with the same bytes gives a new name here but the same zip bytes,
    // and so the same hash in the catalogue.
    std::string stamps;
    for (const std::string& file : files) {
        stamps += fmt::format("{} {}\n", file, last_write_time(baked / file).time_since_epoch().count());
    }
    const fs::path zip = zips.Keep(base::Sha256(stamps) + ".zip");
    if (!exists(zip)) WriteZip(zip, baked, files);
    return zip;
}

void AddBundle(engine::Catalog& catalog, Shelf& site, const fs::path& zip, std::vector<std::string> keys) {
    const std::string bytes = OrRefuse(base::ReadFile(zip));
    const engine::Bundle& bundle =
        catalog.bundles.emplace_back(base::Sha256(bytes), std::ssize(bytes), std::move(keys));
    for (const fs::path folder : BundleFolders) site.Link(folder / bundle.FileName(), zip);
}

void PackBundles(Shelf& site, Shelf& zips, const fs::path& baked, const Shipment& shipment, const std::string& label) {
    engine::Catalog catalog;
    for (const auto& [scenes, files] : shipment.bundles) {
        // A bundle for scenes A and B answers to the keys A, B and the label that all remote
        // bundles share.
        std::vector<std::string> keys = scenes;
        keys.push_back(label);
        AddBundle(catalog, site, Zipped(zips, baked, files), std::move(keys));
    }
    // These files are in the shipped game as well; only the browser game fetches them from here,
    // so they go without the label.
    for (const FileNames& files : shipment.afterTitle | std::views::values) {
        AddBundle(catalog, site, Zipped(zips, baked, files), {std::string(engine::Catalog::AfterTitle)});
    }
    for (const fs::path folder : BundleFolders) site.Write(folder / engine::Catalog::FileName, catalog.ToJson());
}

void PackPages(Shelf& site, Job& job, const Pantry& pantry) {
    // Parsed only to refuse a faulty manifest, unknown keys included. The loop below hands it out
    // as it was written, with the other pages.
    const auto manifest = base::FromJsonText<core::PatchManifest>(job.Read(Manifest), base::UnknownKeys::Refuse);
    if (!manifest) Refuse(engine::SourcePlace::In(Manifest), "{}", manifest.error().message);
    for (const fs::path page : pantry.Sources("web")) site.Write(page.lexically_relative("web"), job.Read(page));
}

}  // namespace

base::Result<> Pack(const fs::path& sources, const fs::path& baked, const fs::path& output) try {
    Pantry pantry(sources);
    Job job(pantry);
    const auto plan = job.ReadRecipe<RemotePlan>("remote.yaml");
    const Shipment shipment = Shipment::Divide(baked, plan);

    Shelf game(output / "game"), site(output / "site"), zips(output / "zips"), browser(output / "web");
    FileNames shipped;
    for (const std::string& file : shipment.shipped) {
        if (!file.starts_with(HalfBakedFolder)) shipped.insert(file);
    }
    for (const std::string& file : shipped) game.Link(file, baked / file);
    // The browser game downloads in one piece, before it starts, what ships but for what waits for its title.
    FileNames beforeTitle = shipped;
    for (const FileNames& files : shipment.afterTitle | std::views::values) {
        for (const std::string& file : files) beforeTitle.erase(file);
    }
    browser.Link(BrowserShipment, Zipped(zips, baked, beforeTitle));
    PackBundles(site, zips, baked, shipment, plan.label);
    PackPages(site, job, pantry);
    // Last, so that a refusal on the way here leaves the old files in place, and so that each zip
    // still in use has been struck off.
    for (const Shelf* shelf : {&game, &site, &zips, &browser}) shelf->Sweep();
    return {};
} catch (const std::runtime_error& error) {
    return base::Fail("{}", error.what());
}

}  // namespace bake
