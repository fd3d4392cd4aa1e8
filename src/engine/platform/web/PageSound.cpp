/*
 * Passes the game's sound calls on to the page, which knows a voice by the number that CreateVoice
 * returned. The playing itself and all state of the voices stay on the page's side.
 */
#include "engine/platform/web/PageSound.h"

#include "base/web/PageImport.h"

namespace engine::PageSound {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("audio", "open") int Open();
PAGE_IMPORT("audio", "setVolume") void SetVolume(float volume);
PAGE_IMPORT("audio", "placeListener") void PlaceListener(const float* positionForwardUp);
PAGE_IMPORT("audio", "createVoice") int CreateVoice(float fullVolumeDistance);
PAGE_IMPORT("audio", "deleteVoice") void DeleteVoice(int voice);
PAGE_IMPORT("audio", "queue") void Queue(int voice, const float* samples, int count, int channels, int rate);
PAGE_IMPORT("audio", "queued") int Queued(int voice);
PAGE_IMPORT("audio", "setVoiceVolume") void SetVoiceVolume(int voice, float volume);
PAGE_IMPORT("audio", "setPitch") void SetPitch(int voice, float pitch);
PAGE_IMPORT("audio", "place") void Place(int voice, int placed, float x, float y, float z);

}  // namespace imports

bool Open() {
    return imports::Open() != 0;
}

void SetVolume(float volume) {
    imports::SetVolume(volume);
}

void PlaceListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
    // Position, forward and up take three floats each, so forward starts at index 3 and up at 6.
    // No count goes along: the page relies on exactly nine in this order.
    const float values[] = {position.x, position.y, position.z, forward.x, forward.y, forward.z, up.x, up.y, up.z};
    imports::PlaceListener(values);
}

int CreateVoice(float fullVolumeDistance) {
    return imports::CreateVoice(fullVolumeDistance);
}

void DeleteVoice(int voice) {
    imports::DeleteVoice(voice);
}

void Queue(int voice, std::span<const float> samples, int channels, int sampleRate) {
    // An empty span never reaches the page. The count is of single floats and not of frames: 960
    // of them in stereo are 480 frames.
    if (!samples.empty()) imports::Queue(voice, samples.data(), static_cast<int>(samples.size()), channels, sampleRate);
}

int Queued(int voice) {
    return imports::Queued(voice);
}

void SetVolume(int voice, float volume) {
    imports::SetVoiceVolume(voice, volume);
}

void SetPitch(int voice, float pitch) {
    imports::SetPitch(voice, pitch);
}

void Place(int voice, std::optional<Vec3> position) {
    // The second argument tells whether the voice has a position, and the zeros after it only fill
    // the call. A voice placed at the origin passes 1 and so stays distinct from one with no
    // position.
    if (!position) return imports::Place(voice, 0, 0, 0, 0);
    imports::Place(voice, 1, position->x, position->y, position->z);
}

}  // namespace engine::PageSound
