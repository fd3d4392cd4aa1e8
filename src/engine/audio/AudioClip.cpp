/*
 * Builds clips from an Ogg Vorbis file or from samples made in code, and opens readers on them.
 * `Load` checks the file and keeps it undecoded, so each reader decodes for itself at its own
 * position. `OpenReader` picks the kind by whether `ogg` is empty, and `Samples` goes through it
 * too. Readers look into the clip's own memory.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggPages.h"
#include "engine/audio/VorbisReader.h"

namespace engine {
namespace {

class MemoryReader final : public SampleReader {
public:
    explicit MemoryReader(std::span<const float> samples) : all(samples), left(samples) {}

    std::span<float> Read(std::span<float> into) override {
        const std::size_t count = std::min(into.size(), left.size());
        std::ranges::copy(left.first(count), into.begin());
        left = left.subspan(count);
        return into.first(count);
    }
    void Rewind() override { left = all; }

private:
    std::span<const float> all, left;
};

}  // namespace

base::Result<std::shared_ptr<AudioClip>> AudioClip::Load(std::string_view bytes) {
    if (const auto intact = ForEachOggPage(bytes, [](ogg_page&) {}); !intact) return base::Fail(intact);
    VorbisReader reader(bytes);
    // `Valid` comes first because the other questions need one open stream; a length that cannot
    // be told comes back negative and fails here too.
    if (!reader.Valid() || reader.Frames() <= 0) return base::Fail("expected one Vorbis stream");
    if (reader.Channels() > 2) return base::Fail("a sound has one or two channels, not {}", reader.Channels());

    auto clip = std::make_shared<AudioClip>();
    clip->ogg = bytes;
    clip->channels = reader.Channels();
    clip->sampleRate = reader.SampleRate();
    clip->frames = reader.Frames();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> mono, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetPath(std::move(name));
    clip->sampleRate = sampleRate;
    // Counted before the move empties `mono`. `channels` keeps its default of 1.
    clip->frames = std::ssize(mono);
    clip->samples = std::move(mono);
    return clip;
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() const {
    if (ogg.empty()) return std::make_unique<MemoryReader>(samples);
    return std::make_unique<VorbisReader>(ogg);
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> whole(frames * channels);
    // Cut to what the reader gave, in case that is less than `frames` promised.
    whole.resize(OpenReader()->Read(whole).size());
    return whole;
}

}  // namespace engine
