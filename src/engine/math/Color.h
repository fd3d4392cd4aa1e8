/*
 * Holds a colour as four floats, with conversions from hex and arithmetic by channel. Nothing is
 * clamped, so sums and products may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vectors.h"

namespace engine {

/// A colour as an artist picks it, with straight alpha. Channels above 1 glow.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    /// `Color::Hex(0x3B2414)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        // Each shift brings one byte to the bottom and the mask drops the rest: 0x3B2414 gives 59,
        // 36 and 20, each divided by 255. Bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    // Only declared here, since Color is still incomplete inside its own body; the values follow
    // below the struct.
    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, at the same alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is multiplied too, unlike in `Scaled`, as weighted sums of colours need.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::Black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::Clear{0.f, 0.f, 0.f, 0.f};

}  // namespace engine
