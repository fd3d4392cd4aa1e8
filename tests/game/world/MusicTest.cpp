/*
 * Checks the game's music by what the mixer is playing: looping voices stand for music, and their
 * clip paths and volumes are compared with what was asked for. One test swaps the shared library
 * for one with a single piece, the other sets the volume and steps through cross-fades.
 */
#include "engine/ContentTest.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "game/world/audio/MusicLibrary.h"
#include "game/world/audio/SceneMusic.h"

namespace game {
namespace {

using MusicTest = test::ContentTest;

std::vector<std::string> Music() {
    std::vector<std::string> names;
    for (const engine::Voice& voice : Service<engine::Mixer>().Playing()) {
        // A sound that plays once does not loop and is left out; two looping voices would give two
        // names.
        if (voice.loop) names.push_back(voice.clip->Path());
    }
    return names;
}

/// The volume that each piece of music is heard at, by its name.
std::map<std::string, float> Heard() {
    std::map<std::string, float> volumes;
    for (const engine::Voice& voice : Service<engine::Mixer>().Playing()) {
        if (voice.loop) volumes[voice.clip->Path()] = voice.volume;
    }
    return volumes;
}

TEST_F(MusicTest, AForestWithoutItsOwnPieceHearsTheWildFields) {
    const MusicLibrary& shipped = MusicLibrary::Get();
    auto sparse = std::make_shared<MusicLibrary>();
    sparse->wildFields = shipped.wildFields;
    // The library must be swapped before the entity is made, so that the component finds no forest
    // piece in it.
    Service<std::shared_ptr<MusicLibrary>>() = sparse;

    Entity::Create("~ForestMusic").Add<ForestMusic>();
    Step(2);
    EXPECT_THAT(Music(), testing::ElementsAre("wildFields"));
}

TEST_F(MusicTest, TheMusicVolumeIsKeptWithinBoundsAndACrossFadeTakesItUpAsItChanges) {
    // The last pair leaves the volume at .5, which the fades below build on.
    for (const auto& [asked, kept] : {std::pair(1.5f, 1.f), std::pair(-1.f, 0.f), std::pair(.5f, .5f)}) {
        GameAudio::SetMusicVolume(asked);
        EXPECT_EQ(GameAudio::MusicVolume(), kept);
        // The fallback of -1 is outside the kept range, so a preference that was never written
        // cannot pass for a kept 0.
        EXPECT_EQ(engine::Preferences::GetFloat("tirvast_vol_music", -1.f), kept);
    }
    const MusicLibrary& library = MusicLibrary::Get();
    GameAudio::PlayMusic(library.capitalDay, 0.f);
    Step();
    EXPECT_THAT(Heard(), testing::ElementsAre(testing::Pair("capitalDay", .5f))) << "a fade of no time is over at once";

    GameAudio::PlayMusic(library.capitalNight, 2.f);
    StepFor(1.);
    // Half of the fade is over, so the new piece is at half of .5, and at half of 1 after the next
    // step. The old one fades from the .5 it had: .25.
    GameAudio::SetMusicVolume(1.f);
    EXPECT_NEAR(Heard()["capitalNight"], .25f, .02f) << "nothing changes at once during a fade";
    Step();
    EXPECT_NEAR(Heard()["capitalNight"], .5f, .02f) << "its next step takes the new volume";
    EXPECT_NEAR(Heard()["capitalDay"], .25f, .02f);
    StepFor(1.1);
    EXPECT_THAT(Heard(), testing::ElementsAre(testing::Pair("capitalNight", 1.f)));

    GameAudio::PlayMusic(library.capitalNight, 4.f);
    Step();
    EXPECT_THAT(Heard(), testing::ElementsAre(testing::Pair("capitalNight", 1.f))) << "the piece playing goes on";
}

}  // namespace
}  // namespace game
