#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Fields;

/// A colour that changes over time. Colour and alpha have keys of their own, in order of time; two keys at one time
/// make a step. Without keys it is opaque white.
struct Gradient {
    struct ColorKey {
        float time = 0.f;
        Color color;

        void Describe(Fields& fields);
    };

    struct AlphaKey {
        float time = 0.f, alpha = 1.f;

        void Describe(Fields& fields);
    };

    /// From time 0 to time 1.
    static Gradient Between(const Color& from, const Color& to) {
        return {{{0.f, from}, {1.f, to}}, {{0.f, from.a}, {1.f, to.a}}};
    }

    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;

    Color At(float time) const;
    void Describe(Fields& fields);
};

}  // namespace engine
