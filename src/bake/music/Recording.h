#pragma once

#include <string>
#include <vector>

namespace bake {

/// Stereo sound on its way to becoming an Ogg file.
struct Recording {
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Mixes all that lies beyond `frames` into the beginning, so that the end rings on when the sound repeats.
    void WrapAround(std::size_t frames);
    /// Cuts or pads to a length, and fades out into the end.
    void EndAt(double seconds);
    /// Brings it to the loudness that all of the game's music shares. False when it is silent.
    bool Level();

    /// The same bytes each time.
    std::string ToOgg() const;

    std::size_t Frames() const { return samples.size() / Channels; }

    /// Left and right in turn.
    std::vector<float> samples;
};

}  // namespace bake
