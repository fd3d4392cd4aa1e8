#pragma once

#include <vector>

namespace engine {

class Fields;

/// A number that changes over time: a cubic through keys, level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0.f, value = 0.f;
        /// Zero eases into and out of the key.
        float slope = 0.f;

        void Describe(Fields& fields);
    };

    static Curve Constant(float value) { return {{{0.f, value}}}; }
    /// From time 0 to time 1.
    static Curve Linear(float from, float to) { return {{{0.f, from, to - from}, {1.f, to, to - from}}}; }
    static Curve Ease(float from, float to) { return {{{0.f, from}, {1.f, to}}}; }
    /// Gives each key the slope that leads smoothly past its neighbours.
    static Curve Smooth(std::vector<Key> keys);

    /// In order of time. Without any, the curve is 1.
    std::vector<Key> keys;

    float At(float time) const;
    void Describe(Fields& fields);
};

}  // namespace engine
