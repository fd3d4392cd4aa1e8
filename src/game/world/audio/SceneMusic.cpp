/*
 * Adds a music chooser to the capital, forest and volcano scenes as they load. The base class
 * loops once a second, tracks whether it is night and asks the subclass for a piece. It passes the
 * answer on each time, because PlayMusic ignores a piece that is already playing.
 */
#include "game/world/audio/SceneMusic.h"

#include "core/TirvastInfo.h"
#include "game/field/movement/TamerMotor.h"
#include "game/world/SceneHooks.h"
#include "game/world/atmosphere/SkyController.h"
#include "game/world/audio/MusicLibrary.h"

namespace game {
namespace {

using core::TirvastInfo;

constexpr float CrossFadeSeconds = 4.f;
constexpr float ChoiceSeconds = 1.f;

// The way in and the way out lie apart, so that lingering at a border does not toggle the music.
constexpr float NightAtStart = .5f, NightBegins = .6f, NightEnds = .4f;
constexpr float WildBeginsX = 126.f, WildEndsX = 120.f;

bool DarkerThan(float nightFactor) {
    const SkyController* sky = SkyController::Instance();
    // Without a sky it counts as day.
    return sky && sky->NightFactor() > nightFactor;
}

}  // namespace

void SceneMusic::Init() {
    SceneHooks::NowAndOnLaterLoads([](const std::string& scene) {
        if (scene == TirvastInfo::CapitalScene) Entity::Create("~CityMusic").Add<CityMusic>();
        if (scene == TirvastInfo::ForestScene || scene == TirvastInfo::VolcanoScene)
            Entity::Create("~ForestMusic").Add<ForestMusic>();
    });
}

Routine SceneMusic::KeepChoosing() {
    // There is no earlier answer yet, so a single middle threshold decides.
    bool night = DarkerThan(NightAtStart);
    GameAudio::PlayMusic(Choose(night), firstFadeSeconds);
    while (true) {
        co_await RealSeconds(ChoiceSeconds);
        // At a night factor of .5, night stays night, since .5 is above .4, and day stays day,
        // since it is not above .6.
        night = DarkerThan(night ? NightEnds : NightBegins);
        GameAudio::PlayMusic(Choose(night), CrossFadeSeconds);
    }
}

GameAudio::Clip CityMusic::Choose(bool night) {
    const TamerMotor* tamer = TamerMotor::Find();
    // The `wild` on the right is still the last answer. At x = 123 a tamer coming from the fields
    // stays in the wild, and one coming from town stays in town.
    wild = tamer && tamer->Owner().Position().x > (wild ? WildEndsX : WildBeginsX);

    const MusicLibrary& library = MusicLibrary::Get();
    if (wild && library.wildFields) return library.wildFields;
    return night ? library.capitalNight : library.capitalDay;
}

GameAudio::Clip ForestMusic::Choose(bool night) {
    const MusicLibrary& library = MusicLibrary::Get();
    if (night && library.secretForestNight) return library.secretForestNight;
    // Without a night piece the day piece plays on, and without either the wild fields' piece
    // stands in.
    return library.secretForest ? library.secretForest : library.wildFields;
}

}  // namespace game
