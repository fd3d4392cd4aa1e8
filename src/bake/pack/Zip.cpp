/*
 * Writes zips through libzip with fixed dates, modes and compression, so that nothing but names
 * and bytes shapes the result.
 */
#include "bake/pack/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "bake/oven/Refusal.h"

namespace bake {
namespace {

// A DOS date keeps the day in its low five bits and the month above them: 1 << 5 | 1 is 0x21, with
// year 0 for 1980.
constexpr zip_uint16_t FirstDayOf1980 = 0x21;
// Unix keeps a file's mode in the upper half of the attributes.
constexpr zip_uint32_t ReadableFile = zip_uint32_t{S_IFREG | 0644} << 16;
constexpr zip_uint32_t CompressionLevel = 6;

bool Add(zip_t* archive, const std::filesystem::path& folder, const std::string& file) {
    zip_source_t* source = zip_source_file(archive, (folder / file).c_str(), 0, 0);
    const zip_int64_t index = zip_file_add(archive, file.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it has been added.
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_file_set_dostime(archive, index, 0, FirstDayOf1980, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, ReadableFile) == 0 &&
           zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, CompressionLevel) == 0;
}

}  // namespace

void WriteZip(const std::filesystem::path& zip, const std::filesystem::path& folder, const FileNames& files) {
    create_directories(zip.parent_path());
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw Refusal(fmt::format("{} cannot be written", zip.string()));
    const auto add = [&](const std::string& file) { return Add(archive.get(), folder, file); };
    // libzip reads the files on closing, so they must stay in place until then. A failed close
    // leaves the archive alive, which lets its error be read before the pointer discards it.
    if (!std::ranges::all_of(files, add) || zip_close(archive.get()) != 0) {
        throw Refusal(fmt::format("{}: {}", zip.string(), zip_strerror(archive.get())));
    }
    std::ignore = archive.release();  // Closing has freed it.
}

}  // namespace bake
