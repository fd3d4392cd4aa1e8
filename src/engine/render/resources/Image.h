#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Result.h"
#include "engine/math/Color.h"

namespace engine {

/// A size or a place in whole pixels.
using Pixels = glm::ivec2;

/// A colour in four bytes.
using PackedColor = glm::u8vec4;

inline PackedColor Pack(const Color& color) {
    return glm::clamp(color.Rgba(), 0.f, 1.f) * 255.f + .5f;
}

/// Pixels in memory, the bottom row first: RGBA with straight alpha, or one channel.
struct Image {
    Pixels size{};
    int channels = 4;
    std::vector<std::uint8_t> bytes;

    /// All zero.
    static Image Blank(Pixels size, int channels = 4);
    static base::Result<Image> FromPng(std::string_view png);
    std::string ToPng() const;

    std::size_t Offset(Pixels at) const { return (static_cast<std::size_t>(at.y) * size.x + at.x) * channels; }

    /// For RGBA images.
    Color At(Pixels at) const;
    void Set(Pixels at, const Color& color);
};

}  // namespace engine
