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
    void Apply(const Voice& voice);
    void DropPlayed();
    bool QueueNext(bool loop);

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<SampleReader> reader;
    unsigned source = 0;
    int queued = 0;
};

}  // namespace engine
