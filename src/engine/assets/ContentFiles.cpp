/*
 * Reads baked files through PhysicsFS, which shows all mounted sources as one tree. Each public
 * function calls Initialize first, so callers need no set-up of their own. Lists from the library
 * are copied and freed at once, and its errors become results that name the file.
 */
#include "engine/assets/ContentFiles.h"

#include <algorithm>
#include <memory>

#include <physfs.h>

namespace engine::ContentFiles {
namespace {

/// No baked file comes near this; a damaged bundle that claims more is not believed.
constexpr PHYSFS_sint64 LargestFile = 256 << 20;

void Initialize() {
    [[maybe_unused]] static const bool ready = PHYSFS_init(nullptr);
}

// Must directly follow the call that failed, because PhysicsFS keeps only the latest error code
// and clears it when asked.
std::unexpected<base::Error> Failure(const std::string& name) {
    return base::Fail("{}: {}", name, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
}

std::vector<std::string> TakeList(char** list) {
    std::vector<std::string> names;
    for (char** name = list; name && *name; ++name) names.emplace_back(*name);
    PHYSFS_freeList(list);
    return names;
}

}  // namespace

base::Result<> Mount(const std::filesystem::path& source) {
    Initialize();
    // The false puts the source at the front of the search path: of two sources with the same
    // file, the one mounted later wins.
    if (!PHYSFS_mount(source.c_str(), nullptr, false)) return Failure(source);
    return {};
}

void Unmount(const std::filesystem::path& source) {
    Initialize();
    PHYSFS_unmount(source.c_str());
}

void UnmountAll() {
    Initialize();
    // Goes through a copy of the search path, as each Unmount changes the real one.
    for (const std::string& source : TakeList(PHYSFS_getSearchPath())) Unmount(source);
}

bool Exists(const std::string& file) {
    Initialize();
    return PHYSFS_exists(file.c_str());
}

base::Result<std::string> Read(const std::string& file) {
    Initialize();
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> opened(PHYSFS_openRead(file.c_str()), PHYSFS_close);
    if (!opened) return Failure(file);
    const PHYSFS_sint64 size = PHYSFS_fileLength(opened.get());
    // Checked before the string is allocated. PhysicsFS gives -1 for an unknown length; exactly
    // 256 MiB still passes.
    if (size < 0 || size > LargestFile) return base::Fail("{}: has no believable size", file);
    std::string bytes(size, '\0');
    // A short read counts as a failure, so no caller gets a file cut off or padded with zeros.
    if (PHYSFS_readBytes(opened.get(), bytes.data(), size) != size) return Failure(file);
    return bytes;
}

std::vector<std::string> List(const std::string& folder) {
    Initialize();
    std::vector<std::string> files;
    for (const std::string& name : TakeList(PHYSFS_enumerateFiles(folder.c_str()))) {
        const std::string path = folder + '/' + name;
        // Zero means a regular file to PhysicsFS, so an entry whose stat fails is listed as a
        // file.
        PHYSFS_Stat stat{};
        PHYSFS_stat(path.c_str(), &stat);
        std::ranges::move(stat.filetype == PHYSFS_FILETYPE_DIRECTORY ? List(path) : std::vector{path},
                          std::back_inserter(files));
    }
    // Sorts whole paths, subfolders included, so the result does not depend on the order in which
    // PhysicsFS lists them.
    std::ranges::sort(files);
    return files;
}

}  // namespace engine::ContentFiles
