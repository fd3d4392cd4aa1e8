// A voice of the web build, fed to the page's sound a little ahead of what is heard.
#include "engine/audio/VoiceStream.h"

#include "engine/audio/SoundDevice.h"
#include "engine/platform/web/PageSound.h"

namespace engine {

// The reader is opened through `this->clip`, since the parameter of the same name has been moved
// from by then; this needs `clip` to be declared before `reader`.
VoiceStream::VoiceStream(std::shared_ptr<const AudioClip> clip)
    : clip(std::move(clip)), reader(this->clip->OpenReader()), source(PageSound::CreateVoice(FullVolumeDistance)) {}

VoiceStream::~VoiceStream() {
    PageSound::DeleteVoice(source);
}

bool VoiceStream::Feed(const Voice& voice) {
    Apply(voice);
    DropPlayed();
    // One call adds at most `BuffersPerFeed` buffers and does not fill beyond `BuffersAhead`; the
    // count must come fresh from `DropPlayed` first.
    const int wanted = std::min(BuffersAhead, queued + BuffersPerFeed);
    while (queued < wanted && QueueNext(voice.loop)) ++queued;
    // A reader that has run dry does not end the voice yet: this stays true until the page has
    // played what is queued.
    return queued > 0;
}

void VoiceStream::Apply(const Voice& voice) {
    PageSound::SetVolume(source, Clamp01(voice.volume));
    PageSound::SetPitch(source, voice.pitch);
    PageSound::Place(source, voice.place.transform(SoundDevice::ToDeviceSpace));
}

void VoiceStream::DropPlayed() {
    queued = PageSound::Queued(source);
}

bool VoiceStream::QueueNext(bool loop) {
    std::array<float, BufferSamples> room;
    const std::span<float> samples = reader->ReadOn(room, loop);
    if (samples.empty()) return false;
    PageSound::Queue(source, samples, clip->Channels(), clip->SampleRate());
    return true;
}

}  // namespace engine
