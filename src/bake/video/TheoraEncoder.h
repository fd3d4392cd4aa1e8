#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <theora/theoraenc.h>

namespace bake {

/// A page of an Ogg stream, and the time up to which it reaches.
struct TimedPage {
    /// A stream's opening page comes before time begins, as a file must open all its streams first.
    TimedPage(const ogg_page& page, double seconds);

    double seconds;
    std::string bytes;
};

/// Packs frames into the pages of a Theora stream.
class TheoraEncoder {
public:
    /// Both sides are multiples of 16.
    TheoraEncoder(int width, int height, int framesPerSecond);
    TheoraEncoder(const TheoraEncoder&) = delete;
    TheoraEncoder& operator=(const TheoraEncoder&) = delete;
    ~TheoraEncoder();

    /// Words of 0x..RRGGBB, the top row first.
    void Add(std::span<const std::uint32_t> frame, bool last);

    std::vector<TimedPage> pages;

private:
    void Flush(ogg_packet& packet, double seconds);

    int width, height;
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
};

}  // namespace bake
