/*
 * Plays music through two sources that swap roles at each cross-fade, and sounds without a place
 * through a third. The component is created on first use, when it reads both volumes from the
 * preferences, and the setters write them back. During a fade the CrossFade routine drives the
 * music's volume.
 */
#include "game/world/audio/GameAudio.h"

#include "engine/platform/Preferences.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view MusicKey = "tirvast_vol_music", SfxKey = "tirvast_vol_sfx";
constexpr float ShortestFade = .01f;

}  // namespace

GameAudio& GameAudio::Instance() {
    if (!instance) instance = CreatePersistent<GameAudio>("~GameAudio");
    return *instance;
}

void GameAudio::OnCreate() {
    musicVolume = Clamp01(Preferences::GetFloat(MusicKey, musicVolume));
    sfxVolume = Clamp01(Preferences::GetFloat(SfxKey, sfxVolume));
    for (Ref<engine::AudioSource>* source : {&music, &outgoingMusic, &sfx})
        *source = Owner().Add<engine::AudioSource>();
}

void GameAudio::SetMusicVolume(float volume) {
    GameAudio& audio = Instance();
    audio.musicVolume = Clamp01(volume);
    Preferences::SetFloat(MusicKey, audio.musicVolume);
    // A running fade reads musicVolume at each step, so it picks up the change itself. Setting the
    // full volume here would make the new piece jump.
    if (!audio.fading) audio.music->SetVolume(audio.musicVolume);
}

void GameAudio::SetSfxVolume(float volume) {
    Instance().sfxVolume = Clamp01(volume);
    Preferences::SetFloat(SfxKey, SfxVolume());
}

void GameAudio::PlayMusic(Clip clip, float fadeSeconds, bool loop) {
    GameAudio& audio = Instance();
    // A null clip leaves the current music on, so a missing piece does not bring silence.
    if (!clip || (audio.music->clip == clip && audio.music->Playing())) return;
    // If a fade from A to B is still running when C is asked for, C takes over A's source, which
    // cuts A off, and B becomes the outgoing piece.
    std::swap(audio.music, audio.outgoingMusic);
    audio.music->clip = std::move(clip);
    audio.music->loop = loop;
    audio.music->SetVolume(0.f);
    audio.music->Play();
    audio.fading = audio.Run(audio.CrossFade(std::max(fadeSeconds, ShortestFade)));
}

Routine GameAudio::CrossFade(float seconds) {
    // May be below musicVolume when this piece's own fade-in was cut short, so the fade starts
    // from the real level.
    const float outgoingVolume = outgoingMusic->Volume();
    co_await OverReal(seconds, [&](float u) {
        outgoingMusic->SetVolume(outgoingVolume * (1.f - u));
        music->SetVolume(musicVolume * u);
    });
    outgoingMusic->Stop();
}

void GameAudio::PlaySfx(Clip clip, float volume, float pitch) {
    if (!clip) return;
    GameAudio& audio = Instance();
    audio.sfx->SetPitch(pitch);
    audio.sfx->PlayOneShot(std::move(clip), audio.sfxVolume * volume);
}

}  // namespace game
