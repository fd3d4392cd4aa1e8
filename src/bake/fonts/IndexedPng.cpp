/*
 * Writes an image as a PNG with a palette, collecting the colours and the rows of indices in one
 * pass over the pixels. The chunks are put together afterwards, since the palette is complete only
 * when the last pixel has been seen.
 */
#include "bake/fonts/IndexedPng.h"

#include <unordered_map>

#include <zlib.h>

#include "bake/fonts/BigEndian.h"

namespace bake {
namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t MostColors = 256;
constexpr std::uint8_t Indexed = 3, NoFilter = 0;

// The length counts the data alone, while the checksum covers the type and the data.
void AddChunk(std::string& png, std::string_view type, std::string_view data) {
    Put(png, static_cast<std::uint32_t>(data.size()), 4);
    const std::size_t typeAt = png.size();
    png += type;
    png += data;
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + typeAt);
    Put(png, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - typeAt))), 4);
}

std::string Compressed(const std::string& bytes) {
    // Room for the worst case, cut down afterwards to the size that zlib reports back.
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(),
              Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

}  // namespace

std::string IndexedPng(const engine::Image& image) {
    std::vector<std::uint32_t> palette;
    std::unordered_map<std::uint32_t, std::uint8_t> indices;
    // Rows from the top, each after the byte that says it is not filtered.
    std::string rows;
    for (int y = image.size.y - 1; y >= 0; --y) {
        rows.push_back(static_cast<char>(NoFilter));
        for (int x = 0; x < image.size.x; ++x) {
            std::uint32_t color = 0;
            std::memcpy(&color, &image.bytes[image.Offset({x, y})], 4);
            const auto [place, isNew] = indices.try_emplace(color, static_cast<std::uint8_t>(palette.size()));
            if (isNew) palette.push_back(color);
            // Tested before the index is used: the 257th colour would get index 256, which wraps
            // to 0 in a byte.
            if (palette.size() > MostColors) return image.ToPng();
            rows.push_back(static_cast<char>(place->second));
        }
    }

    std::string header, colors, alphas;
    Put(header, image.size.x, 4);
    Put(header, image.size.y, 4);
    header += {8, static_cast<char>(Indexed), 0, 0, 0};
    for (const std::uint32_t color : palette) {
        // The colour was copied from the pixel byte by byte, so its bytes in memory are still red,
        // green, blue and alpha.
        const auto* rgba = reinterpret_cast<const char*>(&color);
        colors.append(rgba, 3);
        alphas.push_back(rgba[3]);
    }
    std::string png(Signature);
    // PNG wants the palette before its alphas, and both before the pixels.
    AddChunk(png, "IHDR", header);
    AddChunk(png, "PLTE", colors);
    AddChunk(png, "tRNS", alphas);
    AddChunk(png, "IDAT", Compressed(rows));
    AddChunk(png, "IEND", {});
    return png;
}

}  // namespace bake
