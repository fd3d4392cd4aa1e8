#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vectors.h"

namespace engine {

/// One playing of a clip. Whoever started it may change it while it plays.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    /// Where in the world it sounds from; without a place it is heard alike everywhere.
    std::optional<Vec3> place;

    /// How far into the clip it is.
    double seconds = 0;
    /// Clearing it stops the voice for good.
    bool playing = true;
};

}  // namespace engine
