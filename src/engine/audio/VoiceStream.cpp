/*
 * Plays a voice through an OpenAL source with a queue of short buffers. Each `Feed` copies the
 * settings, drops the buffers already heard, decodes new ones and starts the source if it stands
 * still. `queued` has to match the number of buffers on the source, as it sets how many more are
 * wanted and tells when all has been heard.
 */
#include "engine/audio/VoiceStream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/SoundDevice.h"

namespace engine {
namespace {

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

VoiceStream::VoiceStream(std::shared_ptr<const AudioClip> clip)
    : clip(std::move(clip)), reader(this->clip->OpenReader()) {
    alGenSources(1, &source);
    alSourcef(source, AL_REFERENCE_DISTANCE, FullVolumeDistance);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

VoiceStream::~VoiceStream() {
    // Stopping marks all queued buffers as processed, so `DropPlayed` can take them off and delete
    // them; a buffer still queued cannot be deleted.
    alSourceStop(source);
    DropPlayed();
    alDeleteSources(1, &source);
}

bool VoiceStream::Feed(const Voice& voice) {
    if (!alIsSource(source)) return false;  // The device had no room for one more.
    Apply(voice);
    // Asked first: a source that ran dry would play its old buffers again if they were still queued.
    const bool idle = Query(source, AL_SOURCE_STATE) != AL_PLAYING;
    DropPlayed();
    // A new voice is filled up to 8 buffers, then towards 16, 24 and 32; with 30 queued only 2 are
    // added.
    const int wanted = std::min(BuffersAhead, queued + BuffersPerFeed);
    while (queued < wanted && QueueNext(voice.loop)) ++queued;
    if (idle && queued > 0) alSourcePlay(source);
    return queued > 0;
}

void VoiceStream::Apply(const Voice& voice) {
    const Vec3 place = SoundDevice::ToDeviceSpace(voice.place.value_or(Vec3(0.f)));
    alSourcef(source, AL_GAIN, Clamp01(voice.volume));
    alSourcef(source, AL_PITCH, voice.pitch);
    // Without a place the source sits at the listener's own position, wherever that moves.
    alSourcei(source, AL_SOURCE_RELATIVE, !voice.place);
    alSource3f(source, AL_POSITION, place.x, place.y, place.z);
}

void VoiceStream::DropPlayed() {
    std::array<ALuint, BuffersAhead> played{};
    const int count = Query(source, AL_BUFFERS_PROCESSED);
    alSourceUnqueueBuffers(source, count, played.data());
    alDeleteBuffers(count, played.data());
    queued -= count;
}

bool VoiceStream::QueueNext(bool loop) {
    std::array<float, BufferSamples> room;
    // One buffer holds up to 8192 floats, or 4096 frames in stereo; the last before a clip's end
    // may be shorter.
    const std::span<float> samples = reader->ReadOn(room, loop);
    if (samples.empty()) return false;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace engine
