/*
 * Splits a font file into its tables and writes them back as a file with a fresh directory and
 * fresh checksums. `Read` keeps only the version and the tables' bytes; `Write` works out all the
 * offsets, lengths and sums again, so a caller may replace a table with one of another size.
 */
#include "bake/fonts/FontTables.h"

#include <bit>

#include "bake/fonts/BigEndian.h"

namespace bake {
namespace {

constexpr std::size_t HeaderSize = 12, RecordSize = 16;
/// Where "head" keeps the number that makes the whole file's sum come out right.
constexpr std::size_t HeadAdjustmentAt = 8;
constexpr std::uint32_t WholeFileSum = 0xB1B0AFBA;

std::uint32_t SumOf(std::string_view bytes) {
    BigEndian reader{bytes};
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const std::size_t width = std::min<std::size_t>(4, bytes.size() - at);
        // A short last word counts as if zeros followed it: 01 02 03 04 05 gives 0x01020304 +
        // 0x05000000 = 0x06020304. The sum wraps at 32 bits.
        sum += reader.At(at, static_cast<int>(width)) << (8 * (4 - width));
    }
    return sum;
}

}  // namespace

base::Result<FontTables> FontTables::Read(std::string_view file) {
    BigEndian reader{file};
    FontTables font{.version = reader.U32(0)};
    const std::uint32_t count = reader.U16(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = HeaderSize + i * RecordSize;
        const std::uint32_t offset = reader.U32(record + 8), length = reader.U32(record + 12);
        // Checked before `substr`, which throws when it starts past the end.
        if (reader.overran || std::size_t{offset} + length > file.size())
            return base::Fail("a font's table is cut off");
        font.tables.emplace(file.substr(record, 4), file.substr(offset, length));
    }
    if (reader.overran || font.tables.empty()) return base::Fail("not a font file");
    return font;
}

std::string FontTables::Write() const {
    const auto count = static_cast<std::uint32_t>(tables.size());
    // The header's three search numbers come from this: 10 tables give 8, so 128, 3 and 32 are
    // written.
    const std::uint32_t largestPower = std::bit_floor(count);
    std::string file;
    Put(file, version, 4);
    Put(file, count, 2);
    Put(file, largestPower * RecordSize, 2);
    Put(file, std::countr_zero(largestPower), 2);
    Put(file, (count - largestPower) * RecordSize, 2);

    std::string body;
    std::size_t offset = HeaderSize + count * RecordSize, headAt = 0;
    for (const auto& [tag, table] : tables) {
        std::string contents = table;
        if (tag == "head" && contents.size() >= HeadAdjustmentAt + 4) {
            // The sums of the table and of the file are taken with this field at zero.
            contents.replace(HeadAdjustmentAt, 4, 4, '\0');
            headAt = offset + HeadAdjustmentAt;
        }
        file += tag;
        Put(file, SumOf(contents), 4);
        Put(file, static_cast<std::uint32_t>(offset), 4);
        // The directory gets the length without the padding that is added next.
        Put(file, static_cast<std::uint32_t>(contents.size()), 4);
        contents.resize((contents.size() + 3) / 4 * 4, '\0');
        offset += contents.size();
        body += contents;
    }
    file += body;
    // Zero can stand for "no head table", since tables start after the header.
    if (headAt == 0) return file;
    std::string adjustment;
    Put(adjustment, WholeFileSum - SumOf(file), 4);
    file.replace(headAt, 4, adjustment);
    return file;
}

}  // namespace bake
