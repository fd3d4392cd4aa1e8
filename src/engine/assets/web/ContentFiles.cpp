// The baked files of the browser game, from folders and zip bundles in the page's files. The page has one thread, so
// nothing here is shared with another.
#include "engine/assets/ContentFiles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ranges>
#include <variant>

#include <minizip/unzip.h>

#include "base/Files.h"

namespace engine::ContentFiles {
namespace {

namespace fs = std::filesystem;

/// No baked file comes near this; a damaged bundle that claims more is not believed.
constexpr uLong LargestFile = 256 << 20;

using ZipHandle = std::unique_ptr<void, decltype([](unzFile zip) { unzClose(zip); })>;

/// A zip's files by name, each where its entry starts, read once as it is mounted.
struct Zip {
    // The size is the unpacked one, which `ReadEntry` checks before it sets memory aside.
    struct Entry {
        unz_file_pos position;
        uLong size;
    };

    // One handle serves all reads of this zip and has one current file, so each read first moves
    // it to its entry.
    ZipHandle handle;
    std::map<std::string, Entry, std::less<>> entries;
};

// `source` is the path as it was given and the key for `Unmount`; `files` tells a folder from a
// zip. Erasing the mount lets go of the zip, whose handle then closes.
struct Mounted {
    fs::path source;
    std::variant<fs::path, std::shared_ptr<Zip>> files;
};

/// The last mounted stands in front.
std::vector<Mounted>& Mounts() {
    static std::vector<Mounted> mounts;
    return mounts;
}

/// A name that stays inside what is mounted: relative, with no step up.
bool Inside(std::string_view file) {
    // A name such as `a..b` passes; `a/../b` does not, even though it would end up inside.
    if (file.empty() || file.starts_with('/')) return false;
    return std::ranges::none_of(std::views::split(file, '/'),
                                [](auto step) { return std::string_view(step.begin(), step.end()) == ".."; });
}

base::Result<std::shared_ptr<Zip>> OpenZip(const fs::path& source) {
    auto zip = std::make_shared<Zip>();
    zip->handle.reset(unzOpen(source.c_str()));
    if (!zip->handle) return base::Fail("{}: is no zip", source.string());
    for (int step = unzGoToFirstFile(zip->handle.get()); step == UNZ_OK; step = unzGoToNextFile(zip->handle.get())) {
        unz_file_info info{};
        char name[1024];
        if (unzGetCurrentFileInfo(zip->handle.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            return base::Fail("{}: a damaged entry", source.string());
        }
        // minizip writes no terminator when a name fills the buffer, so the length comes from the
        // entry: a name of 2000 bytes is kept as its first 1023.
        std::string_view named(name, std::min<std::size_t>(info.size_filename, sizeof name - 1));
        if (named.ends_with('/')) continue;
        // Of two entries with one name, the later one counts.
        Zip::Entry& entry = zip->entries[std::string(named)];
        unzGetFilePos(zip->handle.get(), &entry.position);
        entry.size = info.uncompressed_size;
    }
    return zip;
}

base::Result<std::string> ReadEntry(Zip& zip, const Zip::Entry& entry, const std::string& file) {
    // The limit of 268435456 bytes also keeps the casts to `unsigned` and `int` below from
    // changing the size.
    if (entry.size > LargestFile) return base::Fail("{}: has no believable size", file);
    unzFile handle = zip.handle.get();
    if (unzGoToFilePos(handle, const_cast<unz_file_pos*>(&entry.position)) != UNZ_OK ||
        unzOpenCurrentFile(handle) != UNZ_OK) {
        return base::Fail("{}: cannot be read from its bundle", file);
    }
    std::string bytes(entry.size, '\0');
    const int read = bytes.empty() ? 0 : unzReadCurrentFile(handle, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing checks the entry's checksum, now that all of it has been read.
    const int closed = unzCloseCurrentFile(handle);
    // A failed read gives a negative number, which never equals the size, so one comparison covers
    // errors and short reads.
    if (read != static_cast<int>(bytes.size()) || closed != UNZ_OK)
        return base::Fail("{}: is damaged in its bundle", file);
    return bytes;
}

}  // namespace

base::Result<> Mount(const fs::path& source) {
    std::error_code failure;
    const fs::file_status status = fs::status(source, failure);
    if (failure) return base::Fail("{}: {}", source.string(), failure.message());
    Mounted mounted{.source = source, .files = source};
    if (!fs::is_directory(status)) {
        auto zip = OpenZip(source);
        if (!zip) return base::Fail(zip);
        mounted.files = std::move(*zip);
    }
    // The old mount of the same path goes only now that the new source has opened, so a failed
    // mount changes nothing. Mounting a path again moves it to the front.
    Unmount(source);
    Mounts().push_back(std::move(mounted));
    return {};
}

// Compares paths as they are spelled, without looking at the disk: `a/b` does not match `a/./b`. A
// source that is not mounted is passed over.
void Unmount(const fs::path& source) {
    std::erase_if(Mounts(), [&](const Mounted& mounted) { return mounted.source == source; });
}

void UnmountAll() {
    Mounts().clear();
}

bool Exists(const std::string& file) {
    if (!Inside(file)) return false;
    return std::ranges::any_of(Mounts(), [&](const Mounted& mounted) {
        if (const auto* folder = std::get_if<fs::path>(&mounted.files)) {
            std::error_code ignored;
            return fs::exists(*folder / file, ignored);
        }
        return std::get<std::shared_ptr<Zip>>(mounted.files)->entries.contains(file);
    });
}

// Asks the mounts from the last to the first, and the first that holds the file decides: if its
// entry is damaged, the read fails and does not fall back on an older mount.
base::Result<std::string> Read(const std::string& file) {
    if (!Inside(file)) return base::Fail("{}: is outside the content", file);
    for (const Mounted& mounted : std::views::reverse(Mounts())) {
        if (const auto* folder = std::get_if<fs::path>(&mounted.files)) {
            std::error_code ignored;
            if (fs::is_regular_file(*folder / file, ignored)) return base::ReadFile(*folder / file);
            continue;
        }
        Zip& zip = *std::get<std::shared_ptr<Zip>>(mounted.files);
        if (const auto entry = zip.entries.find(file); entry != zip.entries.end()) {
            return ReadEntry(zip, entry->second, file);
        }
    }
    return base::Fail("{}: not found", file);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> files;
    if (!Inside(folder)) return files;
    // The slash keeps `music` from matching `music2/a.ogg`. The folder is given without a slash of
    // its own, or no zip entry would match.
    const std::string prefix = folder + '/';
    for (const Mounted& mounted : Mounts()) {
        if (const auto* root = std::get_if<fs::path>(&mounted.files)) {
            std::error_code ignored;
            // A folder that this mount lacks gives an empty walk.
            for (const auto& item : fs::recursive_directory_iterator(*root / folder, ignored)) {
                // Cut back to the form of a zip's names: `root/music/a.ogg` becomes `music/a.ogg`,
                // which `Read` takes.
                if (item.is_regular_file()) files.push_back(item.path().lexically_relative(*root).string());
            }
            continue;
        }
        for (const auto& name : std::get<std::shared_ptr<Zip>>(mounted.files)->entries | std::views::keys) {
            if (name.starts_with(prefix)) files.push_back(name);
        }
    }
    // `unique` drops only neighbours, so sorting comes first; a file in two mounts is listed once.
    std::ranges::sort(files);
    files.erase(std::ranges::unique(files).begin(), files.end());
    return files;
}

}  // namespace engine::ContentFiles
