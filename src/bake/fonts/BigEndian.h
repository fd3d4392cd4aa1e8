#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// Reads numbers in the byte order of font files. A read past the end gives 0 and is remembered.
struct BigEndian {
    std::uint32_t At(std::size_t at, int width) {
        if (at + width > bytes.size()) {
            overran = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    }
    std::uint32_t U8(std::size_t at) { return At(at, 1); }
    std::uint32_t U16(std::size_t at) { return At(at, 2); }
    std::uint32_t U32(std::size_t at) { return At(at, 4); }

    std::string_view bytes;
    bool overran = false;
};

/// Appends a number in the byte order of font files.
inline void Put(std::string& out, std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i) & 255));
}

}  // namespace bake
