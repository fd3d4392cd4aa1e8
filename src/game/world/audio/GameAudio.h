#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace game {

/// The game's one player of music and of sounds that have no place, with the player's volumes for both.
class GameAudio final : public Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static float MusicVolume() { return Instance().musicVolume; }
    static void SetMusicVolume(float volume);
    /// Sounds that are played elsewhere scale by it too.
    static float SfxVolume() { return Instance().sfxVolume; }
    static void SetSfxVolume(float volume);

    /// Cross-fades to `clip`, unless that is playing already.
    static void PlayMusic(Clip clip, float fadeSeconds, bool loop = true);
    static void PlaySfx(Clip clip, float volume = 1.f, float pitch = 1.f);

    void OnCreate() override;

private:
    static GameAudio& Instance();

    Routine CrossFade(float seconds);

    static inline Ref<GameAudio> instance;

    Ref<engine::AudioSource> music, outgoingMusic, sfx;
    RunningRoutine fading;
    float musicVolume = .8f, sfxVolume = 1.f;
};

}  // namespace game
