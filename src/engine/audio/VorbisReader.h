#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/SampleReader.h"

namespace engine {

/// Decodes the Vorbis stream of an Ogg file in memory as it is read.
class VorbisReader final : public SampleReader {
public:
    explicit VorbisReader(std::string_view ogg);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader() override;

    /// Whether the file holds one Vorbis stream. Nothing else may be asked when it does not.
    bool Valid() { return opened && ov_streams(&file) == 1; }
    int Channels() { return ov_info(&file, -1)->channels; }
    int SampleRate() { return static_cast<int>(ov_info(&file, -1)->rate); }
    std::int64_t Frames() { return ov_pcm_total(&file, -1); }

    std::span<float> Read(std::span<float> into) override;
    void Rewind() override;

private:
    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* reader);
    static int Seek(void* reader, ogg_int64_t offset, int origin);
    static long Tell(void* reader);

    std::string_view ogg;
    std::size_t cursor = 0;
    OggVorbis_File file{};
    bool opened;
};

}  // namespace engine
