/*
 * Advances the voices in each audio phase, by real time, and feeds the sound device where one is
 * open. `Play` gives a shared `Voice` back to the caller and keeps it in a channel; `Step` moves
 * each channel on and then drops those whose voice has ended or was stopped.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/VoiceStream.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace engine {

struct Mixer::Channel {
    std::shared_ptr<Voice> voice;
    std::unique_ptr<VoiceStream> stream;
};

Mixer::Mixer() : stepping(World::Current().At(FramePhase::Audio).Subscribe([this] { Step(); })) {}

// Members go in reverse order: first the subscription, then the channels with their streams, and
// the device last, since streams still make sound calls as they end.
Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    if (device) return;
    auto opened = SoundDevice::Open();
    if (!opened) return Log::Warning("[Tirvast] Playing without sound: {}.", opened.error().message);
    device = std::move(*opened);
}

std::shared_ptr<Voice> Mixer::Play(Voice voice) {
    // A missing or empty clip gives a voice that is already over. It gets no channel, so `Advance`
    // never wraps by a length of 0.
    voice.playing = voice.clip && voice.clip->Frames() > 0;
    const auto started = std::make_shared<Voice>(std::move(voice));
    // A voice started before the device opens has no stream and stays silent to its end.
    if (started->playing)
        channels.push_back({started, device ? std::make_unique<VoiceStream>(started->clip) : nullptr});
    return started;
}

void Mixer::PlayAt(std::shared_ptr<const AudioClip> clip, const Vec3& place, float volume) {
    Play({.clip = std::move(clip), .volume = volume, .place = place});
}

std::vector<Voice> Mixer::Playing() const {
    std::vector<Voice> voices;
    for (const Channel& channel : channels) {
        if (channel.voice->playing) voices.push_back(*channel.voice);
    }
    return voices;
}

void Mixer::Step() {
    if (device) {
        device->SetVolume(Clamp01(listenerVolume));
        if (const Camera* ears = Camera::Main())
            device->PlaceListener(ears->Owner().Position(), ears->Owner().Rotation());
    }
    for (Channel& channel : channels) Advance(channel);
    std::erase_if(channels, [](const Channel& channel) { return !channel.voice->playing; });
}

void Mixer::Advance(Channel& channel) {
    Voice& voice = *channel.voice;
    if (!voice.playing) return;
    const double length = voice.clip->Seconds();
    const double reached = voice.seconds + Time::RealDelta() * voice.pitch;
    // In a clip of 2 seconds, a frame that reaches 2.1 puts a looping voice at about 0.1 and holds
    // any other at 2.
    voice.seconds = voice.loop ? std::fmod(reached, length) : std::min(reached, length);
    // The device runs a little behind the frame's clock, and a sound is not cut off before it has been heard.
    const bool sounding = channel.stream && channel.stream->Feed(voice);
    voice.playing = sounding || voice.seconds < length;
}

}  // namespace engine
