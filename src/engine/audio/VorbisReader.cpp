/*
 * Lets libvorbisfile read an Ogg file from memory through three callbacks, which work on `cursor`
 * and `ogg`, and interleaves what it decodes. The bytes belong to the caller and must outlive the
 * reader.
 */
#include "engine/audio/VorbisReader.h"

namespace engine {

// `opened` is the last member, so the ones that the callbacks use are set before the opening calls
// them.
VorbisReader::VorbisReader(std::string_view ogg)
    : ogg(ogg), opened(ov_open_callbacks(this, &file, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) == 0) {}

VorbisReader::~VorbisReader() {
    if (opened) ov_clear(&file);
}

std::span<float> VorbisReader::Read(std::span<float> into) {
    const int channels = Channels();
    std::size_t filled = 0;
    // Counted in whole frames: 5 floats in stereo leave room for 2, then 0, which ends the loop.
    // The decoder may give fewer frames than asked for, so one call is not enough.
    while (const int room = static_cast<int>(into.size() - filled) / channels) {
        float** planes = nullptr;
        const long frames = ov_read_float(&file, &planes, room, nullptr);
        if (frames <= 0) break;
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) into[filled++] = planes[channel][frame];
        }
    }
    return into.first(filled);
}

void VorbisReader::Rewind() {
    ov_pcm_seek(&file, 0);
}

std::size_t VorbisReader::ReadBytes(void* into, std::size_t size, std::size_t count, void* reader) {
    auto& self = *static_cast<VorbisReader*>(reader);
    const std::size_t copied = self.ogg.copy(static_cast<char*>(into), size * count, self.cursor);
    self.cursor += copied;
    return copied / size;
}

int VorbisReader::Seek(void* reader, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<VorbisReader*>(reader);
    if (origin == SEEK_CUR) offset += Tell(reader);
    if (origin == SEEK_END) offset += std::ssize(self.ogg);
    // The end itself is allowed. Beyond it, `copy` in `ReadBytes` would throw.
    if (offset < 0 || offset > std::ssize(self.ogg)) return -1;
    self.cursor = offset;
    return 0;
}

long VorbisReader::Tell(void* reader) {
    return static_cast<long>(static_cast<VorbisReader*>(reader)->cursor);
}

}  // namespace engine
