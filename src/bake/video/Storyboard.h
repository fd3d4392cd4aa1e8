#pragma once

#include "bake/sprites/Svg.h"
#include "engine/math/Curve.h"

namespace bake {

/// A number that may change over a video. Content writes `1`, or `[[seconds, value], ...]` to ease between keys.
struct Track {
    Track(float constant = 0.f) : curve(engine::Curve::Constant(constant)) {}

    engine::Curve curve;
};

/// The recipe of a video: drawings that move, grow and fade. Lengths are pixels, with y down as in the drawings.
struct Storyboard {
    struct Layer {
        void Describe(engine::Fields& fields);

        /// Below "video/", and what fills its blanks.
        std::string drawing;
        SvgValues values;
        /// The point of the drawing that stands at `x`, `y` and about which it turns and grows; else its middle.
        std::optional<engine::Vec2> pivot;
        Track x = 0.f, y = 0.f, scale = 1.f, angle = 0.f, opacity = 1.f;
        /// Shows only what lies within this distance of the pivot.
        std::optional<Track> reveal;
        /// Adds its light to what is behind it.
        bool glow = false;
        /// Seconds by which all its tracks run late.
        float delay = 0.f;
    };

    /// The point in the middle of the picture, and how much it is enlarged.
    struct Camera {
        void Describe(engine::Fields& fields);

        Track x = 0.f, y = 0.f, zoom = 1.f;
    };

    void Describe(engine::Fields& fields);

    int width = 0, height = 0, framesPerSecond = 24;
    float seconds = 0.f;
    /// A tune below "video/", played once.
    std::string music;
    Camera camera;
    /// From back to front.
    std::vector<Layer> layers;
};

}  // namespace bake
