/*
 * Plays a film in steps: Prepare loads it in the background and shows the first picture, Play
 * starts the clock and the sound, and OnFrame turns the elapsed real time into a frame to show.
 * Stop clears all of this, and both Prepare and Fail go through it first.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Mixer.h"
#include "engine/fields/Fields.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"
#include "engine/video/TheoraDecoder.h"
#include "engine/video/VideoClip.h"

namespace engine {

TIRVAST_COMPONENT(VideoPlayer);

// Defined here, where TheoraDecoder is complete and can be deleted.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    fields.Optional("video", video);
    fields.Optional("volume", volume);
    fields.Shown("playing", playing);
    fields.Shown("seconds", seconds);
}

void VideoPlayer::Prepare() {
    Stop();
    loading = Run(Load());
}

Routine VideoPlayer::Load() {
    // The path is copied, so the background work doesn't read the player's field.
    const auto loaded = co_await base::InBackground([path = video] { return Assets::Load<VideoClip>(path); });
    if (const auto opened = loaded ? Open(*loaded) : base::Fail(loaded); !opened) Fail(opened.error());
}

base::Result<> VideoPlayer::Open(std::shared_ptr<VideoClip> loaded) {
    clip = std::move(loaded);
    auto opened = TheoraDecoder::Open(clip->Packets());
    if (!opened) return base::Fail(opened);
    decoder = std::make_unique<TheoraDecoder>(std::move(*opened));
    // Open has just read the headers, so decoding goes on after them.
    nextPacket = TheoraDecoder::HeaderPackets;
    picture = std::make_shared<Texture>(Image::Blank(decoder->Size()));
    return ShowFrame(0);
}

void VideoPlayer::Play() {
    // The seconds stay above zero after the end, so playing again takes a new Prepare.
    if (!Prepared() || playing || seconds > 0) return;
    playing = true;
    sound = Service<Mixer>().Play({.clip = clip->Sound(), .volume = volume});
}

void VideoPlayer::Stop() {
    loading = {};
    if (sound) sound->playing = false;
    sound = nullptr;
    picture = nullptr;
    decoder = nullptr;
    clip = nullptr;
    playing = false;
    seconds = 0;
}

void VideoPlayer::OnFrame() {
    if (sound) sound->volume = volume;
    if (!playing) return;
    seconds += Time::RealDelta();
    // Rounds down: half a second at 25 frames per second is frame 12.
    const auto frame = static_cast<std::size_t>(seconds * decoder->FramesPerSecond());
    if (frame >= clip->Packets().size() - TheoraDecoder::HeaderPackets) {
        playing = false;
        Ended.Raise();
    } else if (const auto shown = ShowFrame(frame); !shown) {
        Fail(shown.error());
    }
}

// Each picture builds on the one before, so those that a slow frame passes over are decoded too.
base::Result<> VideoPlayer::ShowFrame(std::size_t frame) {
    const std::size_t packet = TheoraDecoder::HeaderPackets + frame;
    // Already shown, as happens when the game draws faster than the film runs.
    if (packet < nextPacket) return {};
    for (; nextPacket <= packet; ++nextPacket) {
        if (const auto decoded = decoder->Decode(clip->Packets()[nextPacket]); !decoded) return decoded;
    }
    // Converted once for the whole jump: from frame 3 to 6, three packets are decoded but only the
    // last becomes a texture.
    picture->Replace(decoder->Picture());
    return {};
}

void VideoPlayer::Fail(const base::Error& error) {
    // Comes first, so that listeners find the player already cleared.
    Stop();
    Failed.Raise(error.message);
}

}  // namespace engine
