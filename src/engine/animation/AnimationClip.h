#pragma once

#include <string>
#include <vector>

#include "engine/math/Rotations.h"

namespace engine {

/// A bone's pose under its parent.
struct BonePose {
    Vec3 position{};
    Quat rotation = NoRotation;
    Vec3 scale{1.f};

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

inline Vec3 Mix(const Vec3& from, const Vec3& to, float share) {
    return glm::mix(from, to, share);
}

/// Cheaper than `Slerp`, and as good between poses that are close.
inline Quat Mix(const Quat& from, const Quat& to, float share) {
    return glm::normalize(from * (1.f - share) + to * (glm::dot(from, to) < 0.f ? -share : share));
}

inline BonePose Mix(const BonePose& from, const BonePose& to, float share) {
    return {Mix(from.position, to.position, share), Mix(from.rotation, to.rotation, share),
            Mix(from.scale, to.scale, share)};
}

/// Values at rising times, joined by straight lines.
template <class T>
struct Keyframes {
    std::vector<float> times;
    std::vector<T> values;

    T At(float time, const T& whenEmpty) const {
        if (values.empty()) return whenEmpty;
        const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
        if (next == 0 || next == times.size()) return next == 0 ? values.front() : values.back();
        return Mix(values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
    }
};

/// One movement of a model's bones.
struct AnimationClip {
    struct Track {
        /// Among the nodes of the clip's model.
        std::size_t node = 0;
        Keyframes<Vec3> positions;
        Keyframes<Quat> rotations;
        Keyframes<Vec3> scales;

        BonePose At(float time, const BonePose& rest) const {
            return {positions.At(time, rest.position), rotations.At(time, rest.rotation), scales.At(time, rest.scale)};
        }
    };

    std::string name;
    float seconds = 0.f;
    /// The metres of ground that its feet cover in one play; 0 for a clip that stays where it is.
    float stride = 0.f;
    std::vector<Track> tracks;
};

}  // namespace engine
