#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// A size in whole pixels.
struct Resolution {
    int width = 0, height = 0;

    auto operator<=>(const Resolution&) const = default;
};

/// The surface that the game is drawn on. The window keeps it up to date; a test without one sets it.
class Screen {
public:
    static int Width() { return resolution.width; }
    static int Height() { return resolution.height; }
    static glm::ivec2 SizeInPixels() { return {Width(), Height()}; }
    static Vec2 Size() { return SizeInPixels(); }
    static void SetSize(Resolution size) { resolution = {std::max(size.width, 1), std::max(size.height, 1)}; }

    /// Dots per inch; 0 when the screen does not tell.
    static float Dpi() { return dotsPerInch; }
    static void SetDpi(float dpi) { dotsPerInch = dpi; }

private:
    static inline Resolution resolution{1280, 720};
    static inline float dotsPerInch = 0;
};

}  // namespace engine
