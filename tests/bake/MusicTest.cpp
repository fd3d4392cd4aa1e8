/*
 * Bakes short tunes in ABC notation to Ogg and listens to the decoded samples, then holds the
 * game's own baked pieces to the same kind of measure. Loudness is the root mean square of the
 * samples. Since the music loops, both halves look at the seam where the end runs into the
 * beginning.
 */
#include "bake/BakeTest.h"
#include "engine/audio/AudioClip.h"

namespace bake {
namespace {

using testing::HasSubstr;

class MusicTest : public test::BakeTest {
protected:
    void Tune(std::string_view bars) {
        Source("music/tune.abc", fmt::format("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n", bars));
    }
};

float RootMeanSquare(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

TEST_F(MusicTest, LastsAsLongAsItsBarsRingsOnIntoItsBeginningAndBakesAlikeTwice) {
    Tune("z4 | z2 EG |");
    ASSERT_EQ(Faults(), "");
    const std::string ogg = Baked("music/tune.ogg");
    const auto clip = engine::AudioClip::Load(ogg).value();
    EXPECT_NEAR(clip->Seconds(), 4, .005);
    const std::vector<float> samples = clip->Samples();
    // The tune opens with a bar of rest, so sound here can only be the last notes ringing on past
    // the end.
    EXPECT_GT(RootMeanSquare(std::span(samples).first(2000)), .01f);

    // With a new cache and output folder nothing can be taken from the first bake.
    settings.cache = folder / "another cache";
    settings.baked = folder / "baked again";
    ASSERT_EQ(Faults(), "");
    EXPECT_TRUE(Baked("music/tune.ogg") == ogg);
}

TEST_F(MusicTest, RefusesAWrongBarAndSilence) {
    Tune("C4 | C4 |\nC5 | C4 |");
    EXPECT_THAT(Faults(), HasSubstr("music/tune.abc:7: "));
    Tune("z4 | z4 |");
    EXPECT_THAT(Faults(), HasSubstr("silent"));
}

TEST(GameMusicTest, EveryPieceIsLongLoudEnoughUnclippedAndSeamless) {
    for (const char* name :
         {"titleTheme", "loading", "capitalDay", "capitalNight", "wildFields", "secretForest", "secretForestNight"}) {
        SCOPED_TRACE(name);
        const auto ogg = base::ReadFile(base::ContentFolder() / fmt::format("baked/music/{}.ogg", name));
        const auto clip = engine::AudioClip::Load(ogg.value()).value();
        const std::vector<float> decoded = clip->Samples();
        const std::span<const float> samples = decoded;
        const std::size_t channels = clip->Channels(), moment = clip->SampleRate() / 10 * channels;

        EXPECT_GE(clip->Seconds(), 60);
        EXPECT_NEAR(RootMeanSquare(samples), .1f, .01f);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), .99f);

        // No gap on either side of the seam, and no step across it that is steeper than those just before it.
        EXPECT_GT(std::min(RootMeanSquare(samples.first(moment)), RootMeanSquare(samples.last(moment))), .01f);
        float steepest = 0.f;
        // Samples of the channels alternate, so a channel's previous sample lies that many places
        // back.
        for (std::size_t i = samples.size() - moment; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
        for (std::size_t i = 0; i < channels; ++i)
            EXPECT_LE(std::abs(samples[i] - samples.last(channels)[i]), steepest);
    }
}

}  // namespace
}  // namespace bake
