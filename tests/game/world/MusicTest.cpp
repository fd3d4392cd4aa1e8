#include "engine/ContentTest.h"
#include "engine/audio/Mixer.h"
#include "game/world/audio/MusicLibrary.h"
#include "game/world/audio/SceneMusic.h"

namespace game {
namespace {

using MusicTest = test::ContentTest;

std::vector<std::string> Music() {
    std::vector<std::string> names;
    for (const engine::Voice& voice : Service<engine::Mixer>().Playing()) {
        if (voice.loop) names.push_back(voice.clip->Path());
    }
    return names;
}

TEST_F(MusicTest, AForestWithoutItsOwnPieceHearsTheWildFields) {
    const MusicLibrary& shipped = MusicLibrary::Get();
    auto sparse = std::make_shared<MusicLibrary>();
    sparse->wildFields = shipped.wildFields;
    Service<std::shared_ptr<MusicLibrary>>() = sparse;

    Entity::Create("~ForestMusic").Add<ForestMusic>();
    Step(2);
    EXPECT_THAT(Music(), testing::ElementsAre("wildFields"));
}

}  // namespace
}  // namespace game
