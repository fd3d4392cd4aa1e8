/*
 * Samples colour and alpha as two separate tracks and puts them together. Both tracks must be
 * sorted by time for the search to work.
 */
#include "engine/math/Gradient.h"

#include "engine/fields/Fields.h"

namespace engine {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::* value, float time) {
    // A default key supplies the value here: white for colour, 1 for alpha.
    if (keys.empty()) return Key{}.*value;
    // Passes all keys at exactly `time`, so of two keys at one time the later in the list wins
    // from that moment on. It also keeps the two times below apart.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().*value;
    if (to == keys.end()) return keys.back().*value;
    return Lerp(to[-1].*value, to[0].*value, InverseLerp(to[-1].time, to->time, time));
}

}  // namespace

void Gradient::ColorKey::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("color", color);
}

void Gradient::AlphaKey::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("alpha", alpha);
}

Color Gradient::At(float time) const {
    // Replaces the alpha of the colour keys, which therefore has no effect.
    return Sample(colors, &ColorKey::color, time).WithAlpha(Sample(alphas, &AlphaKey::alpha, time));
}

void Gradient::Describe(Fields& fields) {
    fields.Optional("colors", colors);
    fields.Optional("alphas", alphas);
    fields.Expect(
        std::ranges::is_sorted(colors, {}, &ColorKey::time) && std::ranges::is_sorted(alphas, {}, &AlphaKey::time),
        "keys must be in order of time");
}

}  // namespace engine
