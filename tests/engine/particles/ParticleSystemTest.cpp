/*
 * Steps a particle system through known spans of game time and compares its counts, positions and
 * drawn bounds with values worked out by hand. The first fixture puts one system on one entity; a
 * test changes it through `settings`, then steps the world or emits by hand. Bounds are taken
 * straight from the quads, without making a picture, while the last test draws real pictures.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/fields/Fields.h"
#include "engine/particles/ParticleGeometry.h"
#include "engine/platform/Time.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::WorldTest {
protected:
    std::size_t Count() const { return system.Particles().size(); }

    /// Around the quads, for a camera that looks along +z.
    Bounds Drawn() {
        Entity& eye = Entity::Create("Camera");
        // From 1000 away the line of sight to the quads is all but parallel to z, so billboards
        // lie flat in the xy plane and can be compared with plain sizes.
        eye.SetPosition({0, 0, -1000});
        Triangles quads;
        ParticleGeometry(settings, system.look, entity)
            .AddQuads(system.Particles(), eye.Add<Camera>().ViewAt({64, 64}), quads);
        Bounds bounds;
        for (const auto& vertex : quads.vertices) bounds.Include(vertex.position);
        return bounds;
    }

    // These three are initialised in the order they stand in, each from the one before. `settings`
    // refers into the component, so assigning to it changes the live system.
    Entity& entity = Entity::Create("Effect");
    ParticleSystem& system = entity.Add<ParticleSystem>();
    ParticleSettings& settings = system.settings;
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < .05f;
}

TEST_F(ParticleSystemTest, EmitsAfterItsDelayForItsDurationAndAgainWhenPlayed) {
    // Emission runs from .5 to 1.5 s. Half a second into it the rate has made 10.25, which counts
    // as 10; at its end 20.5 and the burst of 100 make 120.
    settings = {.delay = .5f, .duration = 1.f, .loop = false, .rate = 20.5f, .bursts = {{.9f, 100}}, .lifetime = 2.f};
    system.StopEmitting();
    for (int round = 0; round < 2; ++round) {
        // Playing again starts the delay and the burst anew, so the second round must give the
        // same counts as the first.
        system.Play();
        StepFor(.5);
        EXPECT_EQ(Count(), 0);
        StepFor(.5);
        EXPECT_EQ(Count(), 10);
        StepFor(1);
        EXPECT_EQ(Count(), 120);
        EXPECT_FALSE(system.Emitting());
        StepFor(2);
        // The last particle is born by 1.5 s and lives for 2 s, so at 4 s none is left to bound.
        EXPECT_TRUE(system.WorldBounds().Empty());
    }
}

TEST_F(ParticleSystemTest, RepeatsItsBurstsUpToTheLimitOnGameTimeAndIsClearedWhenHidden) {
    // Bursts fall at 0, 1 and 2 s. After 1.5 s there are 8, the paused second adds none, and the
    // third burst finds room for only 2 of its 4. The lifetime of 9 s keeps deaths out of the
    // count.
    settings = {.duration = 1.f, .bursts = {{0.f, 4}}, .maxParticles = 10, .lifetime = 9.f};
    StepFor(1.5);
    Time::SetPaused(true);
    StepFor(1);
    EXPECT_EQ(Count(), 8);
    Time::SetPaused(false);
    StepFor(1);
    EXPECT_EQ(Count(), 10);

    entity.SetActive(false);
    system.Emit({});
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleSystemTest, LeavesAnEvenTrailAlongThePathOfOneFrame) {
    settings.rateOverDistance = 1.f;
    // The jump from the origin to 10 leaves no trail: the count below is 4, not 14. The path
    // begins where the entity stands at the first step.
    entity.SetPosition({10, 0, 0});
    Step();
    entity.SetPosition({14, 0, 0});
    Step();
    ASSERT_EQ(Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(system.Particles()[i].position, IsNear(Vec3(11 + i, 0, 0)));
}

TEST_F(ParticleSystemTest, MovesAParticleByEachInfluence) {
    // Where a particle is after one second. Gravity falls 9.81 / 2, a force of 2 adds 1 to x, and
    // a drag of 2 leaves 2 * (1 - e^-2) / 2 of the way along z. A drag of 1000 stops the
    // particle's own speed almost at once, so only drift or orbit moves it; a quarter turn takes
    // +x to -z.
    const std::pair<ParticleSettings, Vec3> cases[] = {
        {{.gravity = 1.f}, {1, -4.905f, 2}},
        {{.force = {2, 0, 0}}, {2, 0, 2}},
        {{.drag = 2.f}, {1, 0, 1 - std::exp(-2.f)}},
        {{.drag = 1000.f, .drift = {0, 3, 0}}, {1, 3, 0}},
        {{.drag = 1000.f, .orbit = Pi / 2}, {0, 0, -1}},
    };
    for (const auto& [influence, expected] : cases) {
        settings = influence;
        system.Clear();
        system.Emit({.position = {1, 0, 0}, .velocity = {0, 0, 2}, .lifetime = 2.f});
        Step(60);
        EXPECT_THAT(system.Particles()[0].position, IsNear(expected));
    }
}

TEST_F(ParticleSystemTest, FillsEachShapeAtTheEntitysScale) {
    using enum EmitterShape::Kind;
    const Quat upright = Euler(-90, 0, 0);
    // Bounds at the entity's scale of 2. Along z the box reaches 2 either side of its centre at 2,
    // so from 0 to 4, which doubles to 0 to 8.
    const std::pair<EmitterShape, Bounds> cases[] = {
        {{.kind = Sphere}, {Vec3(-2), Vec3(2)}},
        {{.kind = Circle, .thickness = 0.f, .rotation = upright}, {{-2, 0, -2}, {2, 0, 2}}},
        {{.kind = Box, .position = {0, 0, 2}, .scale = {1, 1, 4}}, {{-1, -1, 0}, {1, 1, 8}}},
    };
    entity.SetLocalScale(2.f);
    for (const auto& [shape, expected] : cases) {
        // One step of 1/60 s at this rate gives 50000 particles, so many that the outermost come
        // within the matcher's slack of the shape's edge.
        settings = {.rate = 3e6f, .maxParticles = 50000, .shape = shape};
        system.Clear();
        Step();
        Bounds filled;
        for (const Particle& particle : system.Particles()) filled.Include(particle.position);
        EXPECT_THAT(filled.min, IsNear(expected.min));
        EXPECT_THAT(filled.max, IsNear(expected.max));
    }

    // The entity's scale doubles the speed from 3 to 6 but must leave the angle of the cone as it
    // is.
    settings = {.rate = 6000.f, .shape = {.kind = Cone, .angle = 20.f, .rotation = upright}, .speed = 3.f};
    system.Clear();
    Step();
    for (const Particle& particle : system.Particles()) {
        EXPECT_LE(AngleBetween(particle.velocity, Axis::Up), 20.01f);
        EXPECT_NEAR(glm::length(particle.velocity), 6.f, .01f);
    }
}

TEST_F(ParticleSystemTest, DrawsEachModeInsideItsBoundsAndLocalParticlesWithTheEntity) {
    using enum ParticleLook::Mode;
    settings.localSpace = true;
    // Emitted before the entity moves and grows, so only a particle kept in local space ends up at
    // height 3, with its size doubled to 1 and its speed to 20.
    system.Emit({.velocity = {10, 0, 0}, .size = .5f});
    entity.SetPosition({0, 3, 0});
    entity.SetLocalScale(2.f);
    // The stretched length is 2 times the size of 1 plus .5 times the speed of 20, which makes 12.
    for (const auto& [mode, size] :
         {std::pair(Billboard, Vec3(1, 1, 0)), {Horizontal, {1, 0, 1}}, {Stretched, {2 + 20 * .5f, 1, 0}}}) {
        system.look = {.mode = mode, .lengthScale = 2.f, .velocityScale = .5f};
        const Bounds drawn = Drawn();
        EXPECT_THAT(drawn.Size(), IsNear(size));
        EXPECT_THAT(drawn.Center(), IsNear(Vec3(0, 3, 0)));
        EXPECT_GE(system.WorldBounds().max.x, drawn.max.x);
    }
}

TEST_F(ParticleSystemTest, ReadsRangesAndShorthandsAndACopyKeepsThem) {
    const auto content = ParseBakedValue(
        R"({"lifetime": [1, 3], "size": 2, "color": ["#ff0000", [0, 0, 1]], "fade": [0.1, 0.5], "grow": [1, 4]})");
    ASSERT_TRUE(content && ReadFields(*content, system));

    const ParticleSettings& copied = entity.Copy().Get<ParticleSystem>()->settings;
    EXPECT_EQ(copied.lifetime, Between(1.f, 3.f));
    EXPECT_EQ(copied.size, Between(2.f));
    EXPECT_EQ(copied.color, Between(Color{1, 0, 0}, Color{0, 0, 1}));
    // Fading out begins at .5 of the life and ends at 1, so at .75 half of the alpha is left.
    EXPECT_FLOAT_EQ(copied.colorOverLife.At(.75f).a, .5f);
    EXPECT_FLOAT_EQ(copied.sizeOverLife.At(1.f), 4.f);
}

using ParticleDrawingTest = test::RenderTest;

TEST_F(ParticleDrawingTest, QuadsAndMeshesShowInTheirParticlesColours) {
    auto& system = Entity::Create("Effect").Add<ParticleSystem>();
    system.material = Material::Create("Effect", Blend::Alpha);
    system.look.mesh = MeshOf(Primitive::Cube);
    system.Emit({.position = {2, 1, 0}, .color = {0, .5f, 0}});
    for (const auto mode : {ParticleLook::Mode::Billboard, ParticleLook::Mode::Mesh}) {
        system.look.mode = mode;
        Draw();
        EXPECT_THAT(SeenAt({2, 1, 0}), test::LooksLike(Color{0, .5f, 0}));
    }
}

}  // namespace
}  // namespace engine
