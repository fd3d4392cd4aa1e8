/*
 * Feeds Theora packets to libtheora and converts the latest picture to RGBA. Open takes the
 * headers in order and returns a decoder only if it has a context, which Decode and Picture then
 * use without a check. Frames must be decoded in stream order.
 */
#include "engine/video/TheoraDecoder.h"

namespace engine {
namespace {

// Compared before allocation, so that no header can claim a larger frame.
constexpr unsigned LongestSide = 4096;

ogg_packet AsPacket(std::string_view bytes, bool first = false) {
    // The decoder only reads it.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    return {.packet = data, .bytes = std::ssize(bytes), .b_o_s = first, .granulepos = -1};
}

/// From 8.8 fixed point.
std::uint8_t ToByte(int value) {
    // Adding half a unit rounds to the nearest: 383 becomes 1 and 384 becomes 2.
    return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255));
}

const unsigned char* Row(const th_img_plane& plane, int y) {
    return plane.data + std::ptrdiff_t{plane.stride} * y;
}

}  // namespace

base::Result<TheoraDecoder> TheoraDecoder::Open(std::span<const std::string> packets) {
    if (packets.size() <= HeaderPackets) return base::Fail("there are no Theora pictures in it");

    TheoraDecoder decoder;
    th_comment comment{};
    th_setup_info* setup = nullptr;
    bool sound = true;
    for (std::size_t i = 0; i < HeaderPackets && sound; ++i) {
        // Libtheora accepts the first header only if its packet is marked as the stream's
        // beginning.
        ogg_packet header = AsPacket(packets[i], i == 0);
        sound = th_decode_headerin(&decoder.info, &comment, &setup, &header) > 0;
    }
    if (sound && std::max(decoder.info.frame_width, decoder.info.frame_height) <= LongestSide)
        decoder.context.reset(th_decode_alloc(&decoder.info, setup));
    // The setup serves only the allocation, so it is freed whether or not that succeeded.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!decoder.context) return base::Fail("its Theora headers are damaged, or it is over {} pixels", LongestSide);
    return decoder;
}

base::Result<> TheoraDecoder::Decode(std::string_view packet) {
    const ogg_packet data = AsPacket(packet);
    // A repeated frame returns a positive code, which counts as success.
    if (th_decode_packetin(context.get(), &data, nullptr) < 0) return base::Fail("a picture is damaged");
    return {};
}

Image TheoraDecoder::Picture() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    // Each is 1 where the colour planes are half as large, and serves as a shift: 4:2:0 halves
    // both directions, 4:2:2 only x.
    const int halveX = planes[1].width < planes[0].width, halveY = planes[1].height < planes[0].height;
    const int left = static_cast<int>(info.pic_x), top = static_cast<int>(info.pic_y);

    Image image = Image::Blank(Size());
    std::uint8_t* out = image.bytes.data();
    // Writes the lowest row first, and only the visible region of the coded frame.
    for (int y = top + Size().y - 1; y >= top; --y) {
        const auto *lumas = Row(planes[0], y), *blues = Row(planes[1], y >> halveY),
                   *reds = Row(planes[2], y >> halveY);
        for (int x = left, right = left + Size().x; x < right; ++x) {
            // The BT.601 matrix.
            const int luma = 298 * (lumas[x] - 16), blue = blues[x >> halveX] - 128, red = reds[x >> halveX] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return image;
}

}  // namespace engine
