/*
 * Pulls the packets of the first Theora stream out of an Ogg file and checks that its headers
 * open. The walk over the pages only notes whether there is sound, which AudioClip then reads from
 * the same bytes. A failure in either fails the whole clip.
 */
#include "engine/video/VideoClip.h"

#include "engine/audio/OggPages.h"
#include "engine/video/TheoraDecoder.h"

namespace engine {
namespace {

constexpr std::string_view TheoraMark = "\x80theora", VorbisMark = "\x01vorbis";

std::string_view AsText(const unsigned char* bytes, long size) {
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

bool BeginsStream(const ogg_page& page, std::string_view mark) {
    return ogg_page_bos(&page) && AsText(page.body, page.body_len).starts_with(mark);
}

}  // namespace

base::Result<std::shared_ptr<VideoClip>> VideoClip::Load(std::string_view bytes) {
    auto clip = std::make_shared<VideoClip>();
    ogg_stream_state pictures{};
    bool hasPictures = false, hasSound = false;
    const auto intact = ForEachOggPage(bytes, [&](ogg_page& page) {
        hasSound |= BeginsStream(page, VorbisMark);
        if (!hasPictures && BeginsStream(page, TheoraMark))
            hasPictures = ogg_stream_init(&pictures, ogg_page_serialno(&page)) == 0;
        // A stream refuses the pages of the others.
        if (!hasPictures || ogg_stream_pagein(&pictures, &page) != 0) return;
        // A page may complete several packets or none; an unfinished one waits in the stream for
        // the next page.
        for (ogg_packet packet; ogg_stream_packetout(&pictures, &packet) > 0;)
            clip->packets.emplace_back(AsText(packet.packet, packet.bytes));
    });
    // Zeroed at the start, the state can be cleared even if no stream was set up.
    ogg_stream_clear(&pictures);
    if (!intact) return base::Fail(intact);
    // This decoder is only a check and is dropped at once.
    if (const auto decoder = TheoraDecoder::Open(clip->packets); !decoder) return base::Fail(decoder);
    if (!hasSound) return clip;

    const auto sound = AudioClip::Load(bytes);
    if (!sound) return base::Fail(sound);
    clip->sound = *sound;
    return clip;
}

}  // namespace engine
