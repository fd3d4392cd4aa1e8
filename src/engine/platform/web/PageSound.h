#pragma once

#include <optional>
#include <span>

#include "engine/math/Vectors.h"

/// The page's sound. A voice, known by its number, plays blocks of samples one after another through its own volume,
/// pitch and place. Positions are in the sound's space, which is right-handed as the desktop's sound device is.
namespace engine::PageSound {

/// False when the browser has no sound. A page may only start it once the player has touched it; until then it
/// stands still and what is queued waits.
bool Open();
void SetVolume(float volume);
void PlaceListener(const Vec3& position, const Vec3& forward, const Vec3& up);

/// A placed voice sounds at its full volume up to `fullVolumeDistance` away, and fades beyond.
int CreateVoice(float fullVolumeDistance);
void DeleteVoice(int voice);

/// Interleaved when there are two channels. It plays once those queued before it have.
void Queue(int voice, std::span<const float> samples, int channels, int sampleRate);
/// Blocks that have not been heard to their end.
int Queued(int voice);

void SetVolume(int voice, float volume);
void SetPitch(int voice, float pitch);
/// Without a place it sounds alike everywhere, at the listener.
void Place(int voice, std::optional<Vec3> position);

}  // namespace engine::PageSound
