/*
 * Checks how a source's sounds start, mix and end, by stepping the world and reading the mixer's
 * list of playing voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/WorldTest.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;

class AudioSourceTest : public test::WorldTest {
protected:
    static std::vector<Voice> Playing() { return Service<Mixer>().Playing(); }

    // A thousand samples at 1000 a second make exactly one second.
    std::shared_ptr<AudioClip> second = AudioClip::FromSamples("second", std::vector(1000, .5f), 1000);
    AudioSource& source = Entity::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, LoopsAndEndsOnRealTimeWithoutADevice) {
    // The steps below still move the sound on, so game pause does not hold it.
    Time::SetPaused(true);
    source.clip = second;
    source.loop = true;
    source.Play();
    StepFor(2.5);
    EXPECT_NEAR(source.Seconds(), .5, .02);

    source.loop = false;
    // Play starts over from the beginning: the sound is there after 0.9 s and over after 1.1 s.
    source.Play();
    StepFor(.9);
    EXPECT_EQ(Playing().size(), 1);
    StepFor(.2);
    EXPECT_FALSE(source.Playing());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndShareTheVolumeAndPitch) {
    source.PlayOneShot(second, .8f);
    source.PlayOneShot(second, .4f);
    source.PlayOneShot(nullptr);
    // Reaches sounds that have already begun: 0.8 and 0.4 are halved. The null clip added no
    // voice.
    source.SetVolume(.5f);
    EXPECT_THAT(Playing(), ElementsAre(Field(&Voice::volume, FloatEq(.4f)), Field(&Voice::volume, FloatEq(.2f))));

    source.SetPitch(2.f);
    // At double pitch the one-second clip lasts half a second.
    StepFor(.55);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, FallsSilentWithItsEntityButAPlacedSoundPlaysOn) {
    source.PlayOneShot(second);
    Service<Mixer>().PlayAt(second, Axis::Up, 1.f);
    world.ClearScene();
    EXPECT_THAT(Playing(), ElementsAre(Field(&Voice::place, Axis::Up)));
}

}  // namespace
}  // namespace engine
