#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Result.h"
#include "engine/assets/Asset.h"
#include "engine/audio/SampleReader.h"

namespace engine {

/// A sound in one or two channels: an Ogg Vorbis file, which is decoded as it plays, or samples made in code.
class AudioClip final : public Asset {
public:
    static constexpr AssetKind Kind{"music", ".ogg"};
    static base::Result<std::shared_ptr<AudioClip>> Load(std::string_view bytes);

    /// Samples run from -1 to 1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> mono, int sampleRate);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Samples in each channel.
    std::int64_t Frames() const { return frames; }
    double Seconds() const { return static_cast<double>(frames) / sampleRate; }

    std::unique_ptr<SampleReader> OpenReader() const;
    /// The whole clip, with the channels interleaved.
    std::vector<float> Samples() const;

private:
    std::string ogg;
    std::vector<float> samples;
    int channels = 1, sampleRate = 1;
    std::int64_t frames = 0;
};

}  // namespace engine
