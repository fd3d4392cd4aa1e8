#pragma once

#include <span>

namespace engine {

/// One pass through a clip's samples, with the channels interleaved. It must not outlive the clip.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Gives the part of `into` that it filled, which is short only at the clip's end.
    virtual std::span<float> Read(std::span<float> into) = 0;
    virtual void Rewind() = 0;

    /// The same, but from the beginning again at the end when `loop`.
    std::span<float> ReadOn(std::span<float> into, bool loop) {
        const std::span<float> read = Read(into);
        if (!read.empty() || !loop) return read;
        Rewind();
        return Read(into);
    }
};

}  // namespace engine
