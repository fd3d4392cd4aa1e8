#pragma once

#include "engine/audio/Voice.h"

namespace engine {

/// Feeds one voice to the open sound device, a little ahead of what is heard.
class VoiceStream {
public:
    explicit VoiceStream(std::shared_ptr<const AudioClip> clip);
    VoiceStream(const VoiceStream&) = delete;
    VoiceStream& operator=(const VoiceStream&) = delete;
    ~VoiceStream();

    /// Takes over the voice's settings and tops up the queue. False once everything has been heard.
    bool Feed(const Voice& voice);

private:
    static constexpr int BufferSamples = 8192;
    /// About three seconds of music, which outlasts the longest frame of a scene load.
    static constexpr int BuffersAhead = 32;
    /// Spreads the decoding of that lead over a voice's first frames.
    static constexpr int BuffersPerFeed = 8;
    /// A placed sound fades beyond the distance at which the camera usually stands.
    static constexpr float FullVolumeDistance = 14.f;

    void Apply(const Voice& voice);
    void DropPlayed();
    bool QueueNext(bool loop);

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<SampleReader> reader;
    unsigned source = 0;
    int queued = 0;
};

}  // namespace engine
