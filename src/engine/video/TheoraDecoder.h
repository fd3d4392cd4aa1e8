#pragma once

#include <memory>
#include <span>
#include <string>

#include <theora/theoradec.h>

#include "engine/render/resources/Image.h"

namespace engine {

/// Turns the packets of a Theora stream into pictures, one after the other.
class TheoraDecoder {
public:
    static constexpr std::size_t HeaderPackets = 3;

    /// Reads the headers, which are the first packets.
    static base::Result<TheoraDecoder> Open(std::span<const std::string> packets);

    Pixels Size() const { return {info.pic_width, info.pic_height}; }
    double FramesPerSecond() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

    base::Result<> Decode(std::string_view packet);
    /// The last one decoded.
    Image Picture();

private:
    TheoraDecoder() = default;

    th_info info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, th_decode_free};
};

}  // namespace engine
