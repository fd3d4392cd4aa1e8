#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Eight-bit RGBA pixels with straight alpha, the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

std::string EncodePng(const Picture& picture);

/// The PNG with a text chunk added.
std::string WithPngText(std::string png, std::string_view key, std::string_view text);

}  // namespace bake
