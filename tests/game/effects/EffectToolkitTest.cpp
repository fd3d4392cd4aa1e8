/*
 * Fixes the numbers that the effects are built on: particle builder, timed mesh, shared meshes,
 * palette, capture screen effects and campfire. The builder and the meshes hang under one root
 * entity, and their live settings are read directly. The capture screen effects work through
 * static calls on a single runner, "~CaptureFx", which is made on demand and eases its volumes
 * from step to step. The calls in that test therefore build on each other and cannot be reordered
 * freely.
 */
#include "engine/ContentTest.h"
#include "engine/assets/Template.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "game/presentation/effects/CampfireFx.h"
#include "game/presentation/effects/capture/CaptureScreenFx.h"
#include "game/presentation/effects/toolkit/FxMesh.h"
#include "game/presentation/effects/toolkit/Ps.h"
#include "game/presentation/effects/toolkit/VfxMeshes.h"
#include "game/presentation/effects/toolkit/VfxPalette.h"

namespace game {
namespace {

using core::Element;
using testing::ElementsAre, testing::FloatNear;

class EffectToolkitTest : public test::ContentTest {
protected:
    // Lists the times of the alpha keys, which is where FadeOut has to keep them in rising order.
    static std::vector<float> AlphaTimes(const Ps& ps) {
        std::vector<float> times;
        for (const auto& key : ps.system.settings.colorOverLife.alphas) times.push_back(key.time);
        return times;
    }

    Entity& root = Entity::Create("Fx");
};

TEST_F(EffectToolkitTest, ABuilderStartsSilentAndMakesRoomForItsBursts) {
    Ps fresh(root, "fresh", VfxMaterial::Glow);
    // This is a reference to the live settings, so the checks after each Burst see what the call
    // changed.
    const engine::ParticleSettings& settings = fresh.system.settings;
    EXPECT_EQ(settings.rate, 0.f);
    EXPECT_TRUE(settings.bursts.empty());
    EXPECT_FALSE(settings.loop);
    EXPECT_FALSE(fresh.system.playOnEnable);
    EXPECT_FALSE(settings.localSpace);
    EXPECT_FLOAT_EQ(settings.duration, .05f);
    EXPECT_EQ(settings.maxParticles, 64);
    EXPECT_EQ(settings.lifetime, engine::Between(.6f));
    EXPECT_EQ(settings.size, engine::Between(.3f));
    EXPECT_EQ(settings.speed, engine::Between(0.f));
    EXPECT_EQ(settings.color, engine::Between(Color::White));

    // The duration must reach past the burst, or the burst would not be played: .4 + .05 = .45.
    fresh.Burst(.4f, 10);
    EXPECT_FLOAT_EQ(settings.duration, .45f);
    EXPECT_EQ(settings.maxParticles, 64);
    // The room is taken from this burst alone, 100 + 4 = 104, and not from the 110 of both
    // together. The first burst needed 14 and so left the default of 64 as it was.
    fresh.Burst(0.f, 100);
    EXPECT_EQ(settings.maxParticles, 104);
    ASSERT_EQ(settings.bursts.size(), 2);
    EXPECT_EQ(settings.bursts[0].count, 10);
    EXPECT_EQ(settings.bursts[1].count, 100);
    // A duration of zero is raised to the .05 that a fresh builder has.
    EXPECT_FLOAT_EQ(Ps(root, "short", VfxMaterial::Glow).Duration(0.f).system.settings.duration, .05f);

    // The second key must come after the first. With .5 and .3 it would come before, so it is
    // moved to .5 + .01 = .51. At the extremes 0 and 1 the keys are held at .001 and .99, so they
    // do not fall on the end keys.
    EXPECT_THAT(AlphaTimes(Ps(root, "late", VfxMaterial::Glow).FadeOut(.5f, .3f)),
                ElementsAre(0.f, .5f, FloatNear(.51f, 1e-6f), 1.f));
    EXPECT_THAT(AlphaTimes(Ps(root, "whole", VfxMaterial::Glow).FadeOut(0.f, 1.f)),
                ElementsAre(0.f, FloatNear(.001f, 1e-6f), FloatNear(.99f, 1e-6f), 1.f));

    // A thickness of 1 emits from the whole volume and 0 from the surface, so a sphere is filled
    // unless a shell is asked for.
    EXPECT_EQ(Ps(root, "ball", VfxMaterial::Glow).Sphere(1.f).system.settings.shape.thickness, 1.f);
    EXPECT_EQ(Ps(root, "shell", VfxMaterial::Glow).Sphere(1.f, true).system.settings.shape.thickness, 0.f);
    EXPECT_EQ(Ps(root, "rim", VfxMaterial::Glow).Flat(1.f, 0.f).system.settings.shape.thickness, 0.f);
}

TEST_F(EffectToolkitTest, ATimedMeshWaitsGrowsAndFades) {
    constexpr Color Tint{1.f, .5f, .25f, 1.f};
    for (const bool eased : {true, false}) {
        // The life begins after the delay, so .25 s is too early, .8 s is half way and 1.35 s is
        // past the end at 1.3 s. Half way from 1 to 3 is 2 when even, and 1 + 2 * (1 - .5 * .5) =
        // 2.5 when easing out.
        FxMesh& piece =
            FxMesh::Create(root, "piece", VfxMeshes::QuadFlat(), VfxMaterial::Glow,
                           {.color = Tint, .scaleTo = Vec3(3.f), .life = 1.f, .delay = .3f, .easeOutScale = eased});
        const auto& renderer = *piece.Owner().Get<engine::MeshRenderer>();
        StepFor(.25);
        EXPECT_FALSE(renderer.Enabled()) << "before its delay";
        StepFor(.55);
        ASSERT_TRUE(renderer.Enabled());
        EXPECT_NEAR(piece.Owner().LocalScale().x, eased ? 2.5f : 2.f, .05f) << "half way through its life";
        const Vec4* tint = renderer.overrides.Find(engine::Property::TintColor);
        ASSERT_TRUE(tint);
        // The colour channels fade together with the alpha: red goes from 1 to .5 and green from
        // .5 to .25.
        EXPECT_NEAR(tint->r, .5f, .02f);
        EXPECT_NEAR(tint->g, .25f, .02f);
        EXPECT_NEAR(tint->a, .5f, .02f);
        StepFor(.55);
        EXPECT_FALSE(renderer.Enabled()) << "after its life";
        // A finished piece is hidden but its entity stays, so it is removed by hand before the
        // next pass.
        piece.Owner().DestroyNow();
    }
}

TEST_F(EffectToolkitTest, TheSharedShapesAndColours) {
    // Both calls must return the same mesh object, so users of the rock share one shape.
    EXPECT_EQ(VfxMeshes::Rock(), VfxMeshes::Rock());
    // Each entry gives vertices, then triangles. The cylinder fits an open tube of 24 sides with a
    // doubled seam, 25 * 2 = 50 and 24 * 2 = 48. The sphere fits 18 by 10 cells, 19 * 11 = 209 and
    // 18 * 10 * 2 = 360. The rock has the counts of an icosahedron divided once.
    const std::pair<const std::shared_ptr<engine::Mesh>&, std::array<std::size_t, 2>> shapes[] = {
        {VfxMeshes::QuadFlat(), {4, 2}},
        {VfxMeshes::Cylinder(), {50, 48}},
        {VfxMeshes::Sphere(), {209, 360}},
        {VfxMeshes::Rock(), {42, 80}},
    };
    for (const auto& [mesh, counts] : shapes) {
        EXPECT_EQ(mesh->positions.size(), counts[0]) << mesh->Path();
        EXPECT_EQ(mesh->indices.size() / 3, counts[1]) << mesh->Path();
    }
    for (const Vec3& normal : VfxMeshes::QuadFlat()->normals) EXPECT_GT(normal.y, .999f);
    const Vec3 first = VfxMeshes::Rock()->positions[0];
    // The rock is a sphere of radius .36 squashed by .82 in y and .94 in z, so undoing the squash
    // must give the radius back.
    EXPECT_NEAR(glm::length(Vec3(first.x, first.y / .82f, first.z / .94f)), .36f, 1e-4f);

    const Pal neutral = VfxPalette::Of(Element::None);
    EXPECT_EQ(neutral.mid, (Color{.92f, .92f, .98f, 1.f}));
    // Numbers on either side of the known elements must get the neutral colours and not read
    // outside the palette.
    for (const int outside : {11, -1}) {
        const Pal pal = VfxPalette::Of(Element(outside));
        EXPECT_EQ(pal.core, neutral.core);
        EXPECT_EQ(pal.mid, neutral.mid);
        EXPECT_EQ(pal.dark, neutral.dark);
    }
    EXPECT_EQ(VfxPalette::Of(Element::Fire).mid, (Color{1.f, .52f, .12f, 1.f}));
}

TEST_F(EffectToolkitTest, TheCaptureDimAndSlowMotionAreBoundedAndOnlyItsOwnSlowMotionIsUndone) {
    CaptureScreenFx::Clear();
    EXPECT_FALSE(world.Find("~CaptureFx")) << "clearing makes nothing";

    // The scale is held between .05 and 1: zero would stop the world entirely, and 2 would speed
    // it up.
    CaptureScreenFx::SlowMo(0.f);
    EXPECT_FLOAT_EQ(Time::Scale(), .05f);
    CaptureScreenFx::SlowMo(2.f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.f);
    // Clear resets a scale that is clearly below 1. This one is so close to full speed that it
    // counts as somebody else's and is left alone.
    CaptureScreenFx::SlowMo(.9995f);
    CaptureScreenFx::Clear();
    EXPECT_FLOAT_EQ(Time::Scale(), .9995f) << "all but full speed is not slow motion";
    CaptureScreenFx::SlowMo(.45f);
    CaptureScreenFx::Clear();
    EXPECT_FLOAT_EQ(Time::Scale(), 1.f);

    CaptureScreenFx::Surge(.8f);
    // A weaker surge must not cut a stronger one short: after one step the glow is still just
    // below .8, not below .3.
    CaptureScreenFx::Surge(.3f);
    Step();
    const Entity& runner = *world.Find("~CaptureFx");
    const float glow = runner.Child("glow")->Get<engine::PostVolume>()->weight;
    EXPECT_GT(glow, .7f);
    EXPECT_LT(glow, .8f);

    // The dim comes at 2.2 a second of real time, also while the game is slowed.
    const auto& dim = *runner.Child("dim")->Get<engine::PostVolume>();
    // In .2 s the dim gains 2.2 * .2 = .44, where game time at a scale of .3 would give .132.
    // Another .2 s would make .88, so it stops at the .7 asked for.
    CaptureScreenFx::SlowMo(.3f);
    CaptureScreenFx::Dim(.7f);
    StepFor(.2);
    EXPECT_NEAR(dim.weight, .44f, .04f);
    StepFor(.2);
    EXPECT_FLOAT_EQ(dim.weight, .7f);
    // The target is held to 1, so the weight ends there and not at .7 + .44 = 1.14. After Clear it
    // falls at the same rate, to 1 - .44 = .56.
    CaptureScreenFx::Dim(3.f);
    StepFor(.2);
    EXPECT_FLOAT_EQ(dim.weight, 1.f);
    CaptureScreenFx::Clear();
    StepFor(.2);
    EXPECT_NEAR(dim.weight, .56f, .04f) << "clearing lets the dim fade";
}

TEST_F(EffectToolkitTest, ACampfireFlickersWithinItsBoundsAndKeepsALightThatIsThere) {
    Assets::Load<engine::Template>("World/Campfire").value()->Instantiate();
    Step();
    const auto* light = world.Find<engine::Light>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->range, 17.f);
    // The flicker is sampled over 300 frames. Intensity must stay between 1.872 and 3.068, and the
    // light may sway by .125 sideways and .1 up and down.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        EXPECT_GE(light->intensity, .72f * 2.6f - 1e-4f);
        EXPECT_LE(light->intensity, 1.18f * 2.6f + 1e-4f);
        const Vec3 place = light->Owner().LocalPosition();
        EXPECT_LE(std::abs(place.x), .125f + 1e-4f);
        EXPECT_NEAR(place.y, 1.95f, .1f + 1e-4f);
    }

    Entity& placed = Entity::Create("PlacedFire");
    // The light has to be there before CampfireFx is added, which then adopts it by its name: the
    // colour is kept, the range is still set, and no second light appears.
    auto& own = placed.CreateChild("~FireLight").Add<engine::Light>();
    own.color = {1.f, 0.f, 0.f};
    placed.Add<CampfireFx>();
    Step();
    EXPECT_EQ(own.color, (Color{1.f, 0.f, 0.f}));
    EXPECT_EQ(own.range, 17.f);
    EXPECT_EQ(std::ranges::count(placed.Children(), std::string("~FireLight"), &Entity::name), 1);
}

}  // namespace
}  // namespace game
