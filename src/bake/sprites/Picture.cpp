/*
 * Encodes pixels as a PNG in memory, and slips a text chunk into a finished PNG without decoding
 * it.
 */
#include "bake/sprites/Picture.h"

#include <stb_image_write.h>
#include <zlib.h>

namespace bake {
namespace {

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

}  // namespace

std::string EncodePng(const Picture& picture) {
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(bytes), size);
    };
    // A stride of 0 means that the rows follow each other without padding.
    stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.rgba.data(), 0);
    return png;
}

std::string WithPngText(std::string png, std::string_view key, std::string_view text) {
    // The 8 bytes of the signature and the 25 of the header chunk, which has to stay first; the
    // new chunk goes right behind it.
    constexpr std::size_t SignatureAndHeader = 33;
    const std::string data = std::string(key) + '\0' + std::string(text);
    const std::string chunk = "tEXt" + data;
    // The checksum covers the chunk's type and data, while the length in front counts the data
    // alone.
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    return png.insert(SignatureAndHeader, BigEndian(data.size()) + chunk + BigEndian(checksum));
}

}  // namespace bake
