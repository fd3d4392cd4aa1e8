/*
 * Rewrites a font so that its colour pictures are smaller by a whole divisor, and leaves a font
 * without such pictures as it is. `PicturesOf` takes the PNGs and metrics out of the largest
 * strike, `Shrink` scales each of them, and `WithSmallerPictures` lays them out again as a new
 * "CBDT" while it records where each starts. `IndexOf` then builds the matching "CBLC" from those
 * offsets. The new index holds that one strike; the others are dropped. Offsets and pictures have
 * to stay in step throughout.
 */
#include "bake/fonts/SmallerPictures.h"

#include <unordered_map>

#include "bake/fonts/BigEndian.h"
#include "bake/fonts/FontTables.h"
#include "bake/fonts/IndexedPng.h"
#include "engine/render/resources/Image.h"

namespace bake {
namespace {

using engine::Image;
using engine::Pixels;

// The layout of the tables that index and hold the pictures.
constexpr std::size_t IndexHeaderSize = 8, StrikeSize = 48, LineMetricsAt = 16, LineMetricsSize = 12;
constexpr std::size_t StrikeGlyphsAt = 40, StrikePpemAt = 44, RangeSize = 8, RangeHeaderSize = 8;
/// Of a strike's line metrics, the ones that are lengths; the others are a slope and padding.
constexpr std::array LengthMetrics{0, 1, 2, 5, 6, 7, 8, 9};
constexpr int OffsetsOfFourBytes = 1, OffsetsOfTwoBytes = 3;
/// Small metrics, then the PNG's length, then the PNG.
constexpr int PngWithSmallMetrics = 17;
constexpr std::size_t SmallMetricsSize = 5, PictureHeaderSize = 9;
/// Of each picture: enough that its edges stay smooth.
constexpr std::size_t MostColors = 64;

// One glyph's picture. It owns a copy of its PNG, so the table it came from can be replaced.
struct Picture {
    std::uint16_t glyph;
    /// Height, width, bearings and advance, in pixels of the strike.
    std::array<int, 5> metrics;
    std::string png;
};

// The range takes in both signed and unsigned bytes, as the metrics have both: -3 is stored as
// 253, which `Signed` reads back as -3, and 200 stays 200.
std::uint8_t AsByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, -128, 255));
}

// Rounds to the nearest whole number, with halves away from zero: 101 by 2 gives 51, and -3 by 2
// gives -2.
int Scaled(int value, int divisor) {
    return static_cast<int>(std::lround(1.f * value / divisor));
}

int Signed(std::uint32_t byte) {
    return static_cast<std::int8_t>(byte);
}

/// The colours that cover most of the picture, commonest first. The rest, mostly at its edges, hardly show when it is
/// small, and a short palette makes a much shorter file.
std::vector<glm::ivec4> CommonestColors(const Image& image) {
    std::unordered_map<std::uint32_t, int> counts;
    for (std::size_t at = 0; at < image.bytes.size(); at += 4) {
        std::uint32_t key = 0;
        std::memcpy(&key, &image.bytes[at], 4);
        ++counts[key];
    }
    std::vector<std::pair<int, std::uint32_t>> byCount;
    // The negative count puts the commonest first in an ascending sort. Equal counts are ordered
    // by colour, so the result does not depend on the order of the hash map.
    for (const auto [key, count] : counts) byCount.emplace_back(-count, key);
    std::ranges::sort(byCount);
    byCount.resize(std::min(byCount.size(), MostColors));
    std::vector<glm::ivec4> colors;
    for (const auto [count, key] : byCount) colors.emplace_back(key & 255, key >> 8 & 255, key >> 16 & 255, key >> 24);
    return colors;
}

/// A box filter over colours multiplied by their alpha; then each pixel takes the nearest of the colours that the
/// picture had, so that it keeps few.
Image Shrunk(const Image& image, int divisor) {
    // Rounds up, so that an odd last row or column is kept: 5 pixels by 2 give 3.
    const Pixels size = (image.size + divisor - 1) / divisor;
    Image small = Image::Blank(size);
    const std::vector<glm::ivec4> colors = CommonestColors(image);
    // Remembers the colour chosen for each mean, so that the search through the palette runs once
    // per distinct mean.
    std::unordered_map<std::uint32_t, std::uint32_t> nearest;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::ivec4 sum{};
            for (int dy = 0; dy < divisor; ++dy) {
                for (int dx = 0; dx < divisor; ++dx) {
                    const Pixels from(x * divisor + dx, y * divisor + dy);
                    if (from.x >= image.size.x || from.y >= image.size.y) continue;
                    const std::uint8_t* pixel = &image.bytes[image.Offset(from)];
                    sum += glm::ivec4(glm::ivec3(pixel[0], pixel[1], pixel[2]) * int{pixel[3]}, pixel[3]);
                }
            }
            // Divides by the full box even where it hangs over the edge, so pixels outside count
            // as transparent: an opaque last column of an odd width gets alpha 2 * 255 / 4 = 127.
            const int count = divisor * divisor, alpha = sum.a / count;
            const glm::ivec4 mean(alpha == 0 ? glm::ivec3(0) : glm::ivec3(sum) / count / alpha, alpha);
            const std::uint32_t key = mean.r | mean.g << 8 | mean.b << 16 | static_cast<std::uint32_t>(mean.a) << 24;
            const auto [place, isNew] = nearest.try_emplace(key);
            if (isNew) {
                // Colours are compared multiplied by their alpha, so that the hue of a nearly
                // transparent pixel hardly matters: any two colours of alpha 0 are 0 apart. Alpha
                // is multiplied by 255 to be on the same scale. The product is taken in floats
                // because 65025 squared does not fit an int.
                const auto distance = [&](const glm::ivec4& color) {
                    const glm::ivec4 apart = glm::ivec4(glm::ivec3(color) * color.a, color.a * 255) -
                                             glm::ivec4(glm::ivec3(mean) * mean.a, mean.a * 255);
                    return glm::dot(glm::vec4(apart), glm::vec4(apart));
                };
                // There is a colour to find, since a picture with any pixel has at least one.
                const glm::ivec4 best = *std::ranges::min_element(colors, {}, distance);
                place->second = best.r | best.g << 8 | best.b << 16 | static_cast<std::uint32_t>(best.a) << 24;
            }
            std::memcpy(&small.bytes[small.Offset({x, y})], &place->second, 4);
        }
    }
    return small;
}

/// The strike with the most pixels per em.
std::size_t LargestStrike(BigEndian& index) {
    std::size_t largest = IndexHeaderSize;
    for (std::size_t strike = IndexHeaderSize; strike < IndexHeaderSize + index.U32(4) * StrikeSize;
         strike += StrikeSize) {
        // Compares the vertical pixels per em; of equal strikes the first one wins.
        if (index.U8(strike + StrikePpemAt + 1) > index.U8(largest + StrikePpemAt + 1)) largest = strike;
    }
    return largest;
}

// Follows the index from the strike to its ranges of glyphs, and from each range to the offsets of
// its pictures. Reads past the end give 0 and set `overran`, which is why the flags are tested
// before the result is used.
base::Result<std::vector<Picture>> PicturesOf(std::string_view indexTable, std::string_view dataTable,
                                              std::size_t strike) {
    BigEndian index{indexTable}, data{dataTable};
    std::vector<Picture> pictures;
    const std::uint32_t ranges = index.U32(strike), rangeCount = index.U32(strike + 8);
    for (std::uint32_t range = 0; range < rangeCount; ++range) {
        const std::size_t entry = ranges + range * RangeSize;
        const std::uint32_t first = index.U16(entry), last = index.U16(entry + 2);
        // A range's offset counts from the start of the list of ranges, not from the start of the
        // table.
        const std::size_t header = ranges + index.U32(entry + 4);
        const std::uint32_t offsetFormat = index.U16(header), imageFormat = index.U16(header + 2);
        const std::uint32_t dataAt = index.U32(header + 4);
        if (imageFormat != PngWithSmallMetrics ||
            (offsetFormat != OffsetsOfFourBytes && offsetFormat != OffsetsOfTwoBytes))
            return base::Fail("colour pictures of a kind not known: index {}, image {}", offsetFormat, imageFormat);
        const int width = offsetFormat == OffsetsOfFourBytes ? 4 : 2;
        // The counter is wider than a glyph number, so a range that ends at 65535 still comes to
        // an end. The overrun test stops the walk through a cut off index early.
        for (std::uint32_t glyph = first; glyph <= last && !index.overran; ++glyph) {
            const std::size_t offsetAt = header + RangeHeaderSize + (glyph - first) * width;
            // A picture ends where the next one starts, so a range has one offset more than it has
            // glyphs. In a range from glyph 10 with offsets of four bytes, glyph 12 is read at 8 +
            // 2 * 4 = 16 and ends at the offset at 20.
            const std::size_t from = dataAt + index.At(offsetAt, width),
                              to = dataAt + index.At(offsetAt + width, width);
            // Equal offsets mean that the glyph has no picture.
            if (to <= from) continue;
            Picture picture{.glyph = static_cast<std::uint16_t>(glyph)};
            for (std::size_t i = 0; i < picture.metrics.size(); ++i) picture.metrics[i] = data.U8(from + i);
            const std::uint32_t length = data.U32(from + SmallMetricsSize);
            if (from + PictureHeaderSize + length > to || data.overran)
                return base::Fail("a colour picture is cut off");
            picture.png = dataTable.substr(from + PictureHeaderSize, length);
            pictures.push_back(std::move(picture));
        }
    }
    if (index.overran) return base::Fail("the index of colour pictures is cut off");
    return pictures;
}

// The palette that `Shrunk` draws from is far below the limit of `IndexedPng`, so the result stays
// a PNG with a palette.
base::Result<void> Shrink(Picture& picture, int divisor) {
    const auto image = Image::FromPng(picture.png);
    if (!image) return base::Fail("a colour picture of glyph {}: {}", picture.glyph, image.error().message);
    const Image small = Shrunk(*image, divisor);
    auto& [height, width, bearingX, bearingY, advance] = picture.metrics;
    // The size is that of the new image and not a scaled metric, so that the two agree however the
    // division rounds.
    height = small.size.y;
    width = small.size.x;
    // All the metrics were read as unsigned bytes; the bearings may be negative and need their
    // sign back before scaling.
    bearingX = Scaled(Signed(bearingX), divisor);
    bearingY = Scaled(Signed(bearingY), divisor);
    advance = Scaled(advance, divisor);
    picture.png = IndexedPng(small);
    return {};
}

/// Ranges of glyphs that follow one another, each with its offsets, as the index lists them.
std::string IndexOf(std::string_view oldIndex, std::size_t strike, const std::vector<std::uint32_t>& offsets,
                    const std::vector<Picture>& pictures, int divisor) {
    // Each run is a half-open span of positions in `pictures`: glyphs 5, 6, 7 and 10 give (0, 3)
    // and (3, 4).
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (runs.empty() || pictures[i].glyph != pictures[i - 1].glyph + 1) runs.emplace_back(i, i);
        runs.back().second = i + 1;
    }
    std::string ranges, tables;
    const std::size_t rangesSize = runs.size() * RangeSize;
    for (const auto [begin, end] : runs) {
        Put(ranges, pictures[begin].glyph, 2);
        Put(ranges, pictures[end - 1].glyph, 2);
        // The offset tables follow the whole list of ranges. With the two runs above the list
        // takes 16 bytes, so the first table is at 16 and, being 8 + 4 * 4 = 24 bytes long, puts
        // the second at 40.
        Put(ranges, static_cast<std::uint32_t>(rangesSize + tables.size()), 4);
        Put(tables, OffsetsOfFourBytes, 2);
        Put(tables, PngWithSmallMetrics, 2);
        Put(tables, offsets[begin], 4);
        // Runs up to and including `end`, for the end of the last picture; `offsets` must
        // therefore hold one entry more than `pictures`.
        for (std::size_t i = begin; i <= end; ++i) Put(tables, offsets[i] - offsets[begin], 4);
    }

    BigEndian old{oldIndex};
    std::string index(oldIndex.substr(0, 4));
    Put(index, 1, 4);
    std::string size(oldIndex.substr(strike, StrikeSize));
    const std::string arrays = ranges + tables;
    // Replaces where the ranges start, how many bytes they take with their tables, and how many
    // there are. The rest of the record is kept from the old strike until it is overwritten below.
    size.replace(0, 12, [&] {
        std::string head;
        Put(head, IndexHeaderSize + StrikeSize, 4);
        Put(head, static_cast<std::uint32_t>(arrays.size()), 4);
        Put(head, static_cast<std::uint32_t>(runs.size()), 4);
        return head;
    }());
    for (const std::size_t metrics : {LineMetricsAt, LineMetricsAt + LineMetricsSize}) {
        for (const int i : LengthMetrics) {
            // The metric at 2, the greatest width, is unsigned; the other lengths are signed.
            const std::uint32_t value = old.U8(strike + metrics + i);
            size[metrics + i] = static_cast<char>(AsByte(Scaled(i == 2 ? int(value) : Signed(value), divisor)));
        }
    }
    std::string glyphs;
    // The first and last picture stand for the strike's span of glyphs, so the pictures must be in
    // glyph order and not be empty.
    Put(glyphs, pictures.front().glyph, 2);
    Put(glyphs, pictures.back().glyph, 2);
    size.replace(StrikeGlyphsAt, 4, glyphs);
    for (const std::size_t ppem : {StrikePpemAt, StrikePpemAt + 1})
        size[ppem] = static_cast<char>(AsByte(Scaled(old.U8(strike + ppem), divisor)));
    return index + size + arrays;
}

}  // namespace

base::Result<std::string> WithSmallerPictures(std::string_view file, int divisor) {
    auto font = FontTables::Read(file);
    if (!font) return base::Fail(font);
    auto& tables = font->tables;
    if (!tables.contains("CBLC") || !tables.contains("CBDT")) return std::string(file);

    // A reference into the map: it is read until `IndexOf` has returned, and only then is the
    // table replaced.
    const std::string& index = tables["CBLC"];
    BigEndian reader{index};
    const std::size_t strike = LargestStrike(reader);
    auto pictures = PicturesOf(index, tables["CBDT"], strike);
    if (!pictures) return base::Fail(pictures);
    if (pictures->empty()) return base::Fail("a colour font without pictures");

    // The table's version, kept as it was. Offsets count from the start of the table, so the first
    // picture is at 4.
    std::string data(tables["CBDT"].substr(0, 4));
    std::vector<std::uint32_t> offsets;
    for (Picture& picture : *pictures) {
        if (auto shrunk = Shrink(picture, divisor); !shrunk) return base::Fail(shrunk);
        offsets.push_back(static_cast<std::uint32_t>(data.size()));
        for (const int metric : picture.metrics) data.push_back(static_cast<char>(AsByte(metric)));
        Put(data, static_cast<std::uint32_t>(picture.png.size()), 4);
        data += picture.png;
    }
    // The end of the last picture, which `IndexOf` needs to close the last range.
    offsets.push_back(static_cast<std::uint32_t>(data.size()));
    tables["CBLC"] = IndexOf(index, strike, offsets, *pictures, divisor);
    tables["CBDT"] = std::move(data);
    return font->Write();
}

}  // namespace bake
