/*
 * Turns RGB frames into Theora packets and those into Ogg pages, each with its time so that they
 * can be merged with the sound's. The constructor writes the stream's headers; after that Add
 * takes the frames in order, with `last` set on the final one. The finished pages gather in
 * `pages`.
 */
#include "bake/video/TheoraEncoder.h"

#include "bake/oven/Refusal.h"

namespace bake {
namespace {

/// Of 63.
constexpr int Quality = 58;
// Streams that share an Ogg file need different numbers, so the sound's must not be this one.
constexpr int SerialNumber = 2;

/// A row of the BT.601 matrix, in 8.8 fixed point.
struct Weights {
    int red, green, blue, offset;

    int Of(std::uint32_t word) const {
        const auto channel = [word](int shift) { return static_cast<int>(word >> shift & 255); };
        // The 128 is half a unit, for rounding. White gives a luma of 60324 / 256 = 235 and black
        // 16. The offsets keep every sum positive and within a byte once divided, so nothing is
        // clamped.
        return red * channel(16) + green * channel(8) + blue * channel(0) + offset * 256 + 128;
    }
};
constexpr Weights Luma{66, 129, 25, 16}, Blueness{-38, -74, 112, 128}, Redness{112, -94, -18, 128};

/// One sample for each square of `Step` pixels.
template <int Step>
std::vector<unsigned char> Plane(std::span<const std::uint32_t> frame, int width, Weights weights) {
    std::vector<unsigned char> plane(frame.size() / (Step * Step));
    auto sample = plane.begin();
    for (std::size_t row = 0; row < frame.size(); row += Step * width) {
        for (int x = 0; x < width; x += Step) {
            int sum = 0;
            // With a `Step` of 2, `i` visits two pixels of this row and then the two below. Each
            // brings its own half unit, so the mean still rounds properly.
            for (int i = 0; i < Step * Step; ++i) sum += weights.Of(frame[row + x + i / Step * width + i % Step]);
            *sample++ = sum / (Step * Step * 256);
        }
    }
    return plane;
}

}  // namespace

TimedPage::TimedPage(const ogg_page& page, double seconds)
    : seconds(ogg_page_bos(&page) ? -1 : seconds), bytes(page.header, page.header + page.header_len) {
    bytes.append(page.body, page.body + page.body_len);
}

TheoraEncoder::TheoraEncoder(int width, int height, int framesPerSecond) : width(width), height(height) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = Quality;
    encoder = th_encode_alloc(&info);
    // Thrown before `stream` is set up, since a constructor that throws runs no destructor.
    if (!encoder) throw Refusal("the video encoder refuses this size or rate");

    ogg_stream_init(&stream, SerialNumber);
    th_comment comment{};
    // All headers must be out before the first frame goes in.
    for (ogg_packet header; th_encode_flushheader(encoder, &comment, &header) > 0;) Flush(header, 0);
}

TheoraEncoder::~TheoraEncoder() {
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
}

void TheoraEncoder::Add(std::span<const std::uint32_t> frame, bool last) {
    auto luma = Plane<1>(frame, width, Luma);
    auto blueness = Plane<2>(frame, width, Blueness), redness = Plane<2>(frame, width, Redness);
    th_ycbcr_buffer planes = {{width, height, width, luma.data()},
                              {width / 2, height / 2, width / 2, blueness.data()},
                              {width / 2, height / 2, width / 2, redness.data()}};
    th_encode_ycbcr_in(encoder, planes);
    for (ogg_packet packet; th_encode_packetout(encoder, last, &packet) > 0;)
        Flush(packet, th_granule_time(encoder, packet.granulepos));
}

void TheoraEncoder::Flush(ogg_packet& packet, double seconds) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing gives every packet pages of its own, so that a page's time is that of one frame. A
    // large packet may fill several pages, all with the same time.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) pages.emplace_back(page, seconds);
}

}  // namespace bake
