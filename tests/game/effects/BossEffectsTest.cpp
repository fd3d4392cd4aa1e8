/*
 * Renders the boss warnings and effects and reads back pixels, particles, entity counts and the
 * camera, while the sounds are checked as plain samples without a world. The effects are started
 * through static calls and then left to the stepped clock, so most checks ask what remains once
 * their time is up. The sounds are made on request by a BossSounds object, whose earlier requests
 * can influence later ones.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTest.h"
#include "game/presentation/effects/boss/BossFx.h"
#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/boss/CameraShake.h"
#include "game/presentation/effects/boss/Telegraph.h"

namespace game {
namespace {

using BossEffectsTest = test::RenderTest;

TEST_F(BossEffectsTest, EveryWarningShowsFromAbove) {
    // Looking straight down from a height of 10 puts the ground at x = -4, 0 and 4 in view
    // together.
    camera.Owner().SetPosition({0.f, 10.f, 0.f});
    camera.Owner().SetRotation(Euler(90.f, 0.f, 0.f));
    // All three shapes must cover the point one unit along z from their origin, which is where the
    // pixels are read. The cone is given a direction straight up, which has no heading on the
    // ground, and must still open towards that point.
    const Telegraph warnings[] = {Telegraph::Disc({-4, 0, 0}, 1.5f), Telegraph::Cone({0, 0, 0}, Axis::Up, 2.f, 90.f),
                                  Telegraph::Rect({4, 0, 0}, Axis::Forward, 1.f, 2.f)};
    for (const Telegraph& warning : warnings) warning.SetFill(2.f);
    Draw();
    for (const float x : {-4.f, 0.f, 4.f}) EXPECT_GT(SeenAt({x, 0.f, 1.f}).r, .5f) << x;

    // The step lets the destruction take effect. Flash is then called on the destroyed disc too,
    // which must neither fail nor bring it back: its place has to be black.
    warnings[0].Destroy();
    Step();
    for (const Telegraph& warning : warnings) warning.Flash();
    Draw();
    EXPECT_THAT(SeenAt({-4.f, 0.f, 1.f}), test::LooksLike(Color::Black));
    EXPECT_GT(SeenAt({4.f, 0.f, 1.f}).g, .7f);
}

TEST_F(BossEffectsTest, AWeakerShakeIsDroppedAndTheCameraComesBack) {
    const Vec3 home = camera.Owner().Position();
    BossFx::Shake(1.f, 1.f);
    StepFor(.2);
    // The first shake has faded evenly from 1 to .8 after .2 of its 1 s. The new one is weaker
    // than what is left, so it must be dropped although it would last longer.
    BossFx::Shake(.2f, 5.f);
    EXPECT_NEAR(world.Find<CameraShake>()->Strength(), .8f, .02f);
    EXPECT_NE(camera.Owner().Position(), home);
    // At 1.2 s the first shake is over. Had the 5 s shake been taken up, the camera would still be
    // away from home.
    StepFor(1);
    EXPECT_LT(glm::distance(camera.Owner().Position(), home), 1e-4f);
}

TEST_F(BossEffectsTest, EffectsRemoveThemselves) {
    Entity& boss = Entity::Create("Boss");
    // The first round is a warm-up: whatever these calls set up once and keep is counted in, so
    // the second round has to return to exactly this number.
    BossFx::Impact({}, 3.f, Color::White, 0.f);
    BossVfx::ScreenFlash(Color::White, 1.f, .2f);
    StepFor(3.1);
    const std::size_t entities = world.EntityCount();

    BossFx::Impact({}, 3.f, Color::White, 0.f);
    // Here the last argument is zero instead of .2, and the flash must go away all the same.
    BossVfx::ScreenFlash(Color::White, 1.f, 0.f);
    BossVfx::Pillar({}, 1.f, 5.f, Color::White, 1.f);
    BossVfx::Stars(boss, 2.f, 1.f);
    BossVfx::Release(&BossVfx::Aura(boss, Color::White, 4.f), 2.f);
    StepFor(3.1);
    EXPECT_EQ(world.EntityCount(), entities);
    Draw();
    EXPECT_THAT(SeenAt({}), test::LooksLike(Color::Black));
}

TEST(BossSounds, EachIsHeardAndEndsInSilence) {
    BossSounds sounds;
    EXPECT_EQ(sounds.Clip(BossSound::Charge)->Frames(), 18742);
    // The loop runs by number from 0 to Perfect, so an enumerator added after Perfect would go
    // unchecked.
    for (int sound = 0; sound <= std::to_underlying(BossSound::Perfect); ++sound) {
        const std::vector<float> samples = sounds.Clip(BossSound(sound))->Samples();
        // Samples must stay within -1 and 1, be loud enough to hear, and end within .005 of zero,
        // since a cut at a higher level would click.
        EXPECT_THAT(samples, testing::Each(testing::FloatNear(0.f, 1.f))) << sound;
        EXPECT_GT(std::ranges::max(samples), .3f) << sound;
        EXPECT_NEAR(samples.back(), 0.f, .005f) << sound;
    }
}

TEST_F(BossEffectsTest, DarkSparksDrawAsThinSmokeAndEveryDustRingHasItsPuffs) {
    const Color soot{.1f, .1f, .1f, 1.f};
    // The requests are picked by colour and gravity. The dark ones must land in the smoke emitters
    // and the white burst in GlowFall, so GlowLight and GlowFloat have to stay empty.
    BossFx::Burst(0, {}, soot, 1.f, 1.f, 1.f, /*gravity=*/9.f, 1.f);
    BossFx::Burst(2, {}, Color::White, 1.f, 1.f, 1.f, /*gravity=*/9.f, 1.f);
    BossFx::Rise({}, soot, 1.f, 1.f, 1.f);
    BossFx::DustRing({}, 1.f, Color::White, 1);

    const auto emitted = [&](const char* emitter) {
        return world.Find<BossFx>()->Owner().Descendant(emitter)->Get<engine::ParticleSystem>()->Particles();
    };
    const std::tuple<const char*, std::size_t, float> expected[] = {{"GlowFall", 4, 1.f},
                                                                    {"GlowLight", 0, 1.f},
                                                                    {"GlowFloat", 0, 1.f},
                                                                    {"SmokeLight", 7, .75f},
                                                                    {"SmokeFloat", 1, .75f}};
    for (const auto& [emitter, count, mostAlpha] : expected) {
        EXPECT_EQ(emitted(emitter).size(), count) << emitter;
        for (const engine::Particle& particle : emitted(emitter)) EXPECT_LE(particle.color.a, mostAlpha) << emitter;
    }
    // The puffs of the dust ring are told by their alpha of .6: six of the seven in SmokeLight
    // have it, although the ring was asked for with a count of 1.
    EXPECT_EQ(std::ranges::count(emitted("SmokeLight"), .6f, [](const auto& puff) { return puff.color.a; }), 6);
}

TEST(BossSounds, OnlyThoseWithNoiseDependOnWhatWasMadeBefore) {
    // Two separate objects are needed, as the noise depends on what the same object has made
    // before. Slam has noise, so two earlier clips change it, while Perfect and Hit must come out
    // sample for sample the same.
    BossSounds fresh, used;
    used.Clip(BossSound::Roar);
    used.Clip(BossSound::Orb);
    EXPECT_NE(fresh.Clip(BossSound::Slam)->Samples(), used.Clip(BossSound::Slam)->Samples());
    EXPECT_EQ(fresh.Clip(BossSound::Perfect)->Samples(), used.Clip(BossSound::Perfect)->Samples());
    EXPECT_EQ(fresh.Clip(BossSound::Hit)->Samples(), used.Clip(BossSound::Hit)->Samples());
}

}  // namespace
}  // namespace game
