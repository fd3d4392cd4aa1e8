#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

/// An Ogg file of Theora pictures, with or without Vorbis sound.
class VideoClip final : public Asset {
public:
    static constexpr AssetKind Kind{"video", ".ogv"};
    static base::Result<std::shared_ptr<VideoClip>> Load(std::string_view bytes);

    /// The Theora stream: its headers, then one packet for each frame.
    std::span<const std::string> Packets() const { return packets; }
    /// Null for a silent film.
    const std::shared_ptr<AudioClip>& Sound() const { return sound; }

private:
    std::vector<std::string> packets;
    std::shared_ptr<AudioClip> sound;
};

}  // namespace engine
