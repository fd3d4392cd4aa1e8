/*
 * Bakes a film of one second from a drawing, a tune and a recipe, then plays it in a world and
 * looks at its pictures, its sound and the events it sends. Prepared creates the player and lets
 * its preparation finish before a test goes on. Damaged copies of the same film have to be refused
 * both as video and as sound.
 */
#include "bake/BakeTest.h"
#include "base/MainThread.h"
#include "engine/assets/ContentFiles.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace bake {
namespace {

using namespace engine;
using testing::HasSubstr;

/// Bakes one second of film, in which an orange square crosses the top half from left to right.
class VideoTest : public test::BakeTest {
protected:
    void SetUp() override {
        Source("video/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
                                      <rect width="32" height="32" fill="#ff8000"/></svg>)");
        Source("video/note.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4 |\n");
        Source("video/Film.yaml", R"({width: 96, height: 64, seconds: 1, music: note.abc,
                                      camera: {x: 48, y: 32},
                                      layers: [{drawing: square.svg, x: [[0, 16], [0.5, 80]], y: 16}]})");
        ASSERT_EQ(Faults(), "");
        ASSERT_TRUE(ContentFiles::Mount(settings.baked));
    }

    // End and failure go into the same text, so an empty one means that neither came. The step of
    // 0 hands over the finished work without moving the film.
    static VideoPlayer& Prepared(World& world, std::string video, std::string& news) {
        auto& player = Entity::Create("Screen").Add<VideoPlayer>();
        player.video = std::move(video);
        player.Ended.Listen([&news] { news += "ended"; });
        player.Failed.Listen([&news](const std::string& reason) { news += reason; });
        player.Prepare();
        EXPECT_TRUE(base::MainThread::WaitForOffloaded(std::chrono::minutes(1)));
        world.Step(0);
        return player;
    }
};

MATCHER_P(LooksLike, color, "") {
    return glm::distance(arg.Rgb(), color.Rgb()) < .05f;
}

TEST_F(VideoTest, PlaysItsPicturesAndSoundToTheEnd) {
    World world;
    std::string news;
    VideoPlayer& player = Prepared(world, "Film", news);
    ASSERT_TRUE(player.Prepared()) << news;
    const Image& picture = player.Picture()->Source();
    EXPECT_EQ(picture.size, Pixels(96, 64));
    // The recipe counts y from the top and the picture from the bottom, so the square at 16 is
    // found at 64 - 16 = 48.
    EXPECT_THAT(picture.At({16, 48}), LooksLike(Color::Hex(0xff8000)));
    EXPECT_THAT(picture.At({16, 16}), LooksLike(Color::Black));

    player.Play();
    player.volume = .5f;
    world.Step(.75);
    // The last key is at 0.5 seconds, after which the square stays at 80.
    EXPECT_THAT(picture.At({80, 48}), LooksLike(Color::Hex(0xff8000)));
    EXPECT_THAT(Service<Mixer>().Playing(), testing::ElementsAre(testing::Field(&Voice::volume, .5f)));
    EXPECT_EQ(news, "");

    world.Step(.3);
    // The film ended with the step to 1.05 seconds; another one must not announce it again.
    world.Step(.3);
    EXPECT_EQ(news, "ended");
}

TEST_F(VideoTest, ADamagedFileIsAnError) {
    const std::string whole = Baked("video/Film.ogv");
    std::string altered = whole;
    // One flipped bit; the cases below go on with a missing last Ogg page, the first 40 bytes and
    // nothing at all.
    altered[whole.size() / 2] ^= 1;
    for (const std::string& damaged :
         {altered, whole.substr(0, whole.rfind("OggS")), whole.substr(0, 40), std::string()}) {
        EXPECT_FALSE(VideoClip::Load(damaged));
        EXPECT_FALSE(AudioClip::Load(damaged));
    }

    ASSERT_TRUE(base::WriteFileAtomically(settings.baked / "video/Broken.ogv", altered));
    World world;
    std::string news;
    EXPECT_FALSE(Prepared(world, "Broken", news).Prepared());
    EXPECT_THAT(news, HasSubstr("damaged"));
}

}  // namespace
}  // namespace bake
