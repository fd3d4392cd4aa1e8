#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// But for `Neutral`, each is a blend shape of this name.
enum class Expression { Neutral, Blink, Happy, Angry, Sad, Wide };
inline constexpr int ExpressionCount = 6;

/// A height for each x.
using Profile = std::function<float(float x)>;

/// The upper half of the unit circle.
inline float Circle(float x) {
    return std::sqrt(std::max(1.f - x * x, 0.f));
}

/// A flat picture of triangles, in which z counts the layers. What is drawn in strips of columns can be pressed
/// between two profiles until nothing is left of it, which is how eyes and mouths close.
class Drawing {
public:
    struct Ink {
        Color bottom, top = bottom;
        float glow = 0.f;
    };

    /// The gap that shapes are pressed into.
    struct Opening {
        Profile lower, upper;
    };

    /// An ellipse on a new layer.
    void Oval(const Vec2& center, const Vec2& radii, const Ink& ink, const Opening& opening);
    /// All of an opening, from x = −reach to reach.
    void Fill(const Opening& opening, float reach, const Ink& ink);
    /// A line through points, as wide as `width` says at each share of its way.
    void Line(std::span<const Vec2> points, const Profile& width, const Ink& ink);
    /// A strip from each column's bottom to its top, on a new layer.
    void Strip(std::span<const std::pair<Vec2, Vec2>> columns, int rows, const Ink& ink);

    Surface surface;

private:
    int layers = 0;
};

/// `count` points of a profile from x = −reach to reach, closer together at the ends.
std::vector<Vec2> Trace(const Profile& profile, float reach, int count);

}  // namespace bake
