/*
 * Reads whole files, and replaces them through a staged copy that is written and synced first and
 * only then renamed over the target. A failure at any step after the folder is made becomes an
 * `Error` with the target's or staging file's path and the system's message.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Reads `errno`, so it must come right after the call that failed.
std::unexpected<Error> SystemFailure(const std::filesystem::path& path) {
    return Fail("{}: {}", path.string(), std::generic_category().message(errno));
}

Result<> WriteDurably(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return SystemFailure(path);
    const int descriptor = fileno(file.get());
    if (access == FileAccess::OwnerOnly && fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) return SystemFailure(path);
    // `fwrite` returns 0 for an empty block, which would look like a failure.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // `fflush` hands stdio's buffer to the kernel and `fdatasync` takes it to the disk, so the
    // order matters.
    if (!written || std::fflush(file.get()) != 0 || fdatasync(descriptor) != 0) return SystemFailure(path);
    return {};
}

}  // namespace

Result<std::string> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return SystemFailure(path);
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // `fread` gives 0 at the end and on an error alike; only this tells them apart.
    if (std::ferror(file.get())) return SystemFailure(path);
    return bytes;
}

Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;  // A folder that cannot be made shows when the file is opened.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // In the target's own folder, since `rename` cannot cross file systems.
    const std::filesystem::path staging = path.string() + ".tmp";
    Result<> written = WriteDurably(staging, bytes, access);
    if (written && std::rename(staging.c_str(), path.c_str()) != 0) written = SystemFailure(path);
    if (!written) std::filesystem::remove(staging, ignored);
    return written;
}

}  // namespace base
