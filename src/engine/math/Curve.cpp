/*
 * Evaluates a curve between the two keys around a time. The search needs the keys sorted by time,
 * which Describe checks for loaded curves, while those built in code must see to it themselves.
 */
#include "engine/math/Curve.h"

#include "engine/fields/Fields.h"

namespace engine {

void Curve::Key::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("value", value);
    fields.Optional("slope", slope);
}

Curve Curve::Smooth(std::vector<Key> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& before = keys[i == 0 ? 0 : i - 1];
        const Key& after = keys[std::min(i + 1, keys.size() - 1)];
        // Keys (0, 0), (1, 2) and (2, 2) get the slopes 2, 1 and 0, as the end keys have one
        // neighbour only. Neighbours at the same time would divide by zero, hence the check.
        keys[i].slope = after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0.f;
    }
    return {std::move(keys)};
}

float Curve::At(float time) const {
    if (keys.empty()) return 1.f;
    // Finds the first key later than `time`, so `span` below is above zero even where keys share a
    // time.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys.end()) return from.value;

    const float span = to->time - from.time;
    const float u = (time - from.time) / span;
    // SmoothStep is level at both ends, so this term alone brings in the slopes, and it is zero at
    // either key. Linear(0, 1) at .25 gives .15625 + .09375 = .25.
    const float bend = span * u * (1.f - u) * (from.slope * (1.f - u) - to->slope * u);
    return Lerp(from.value, to->value, SmoothStep(u)) + bend;
}

void Curve::Describe(Fields& fields) {
    fields.Optional("keys", keys);
    fields.Expect(std::ranges::is_sorted(keys, {}, &Key::time), "keys must be in order of time");
}

}  // namespace engine
