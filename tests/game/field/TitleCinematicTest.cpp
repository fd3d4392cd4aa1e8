/*
 * Plays the title sequence by stepping the world and samples camera, fader and logo at chosen
 * times. Begin starts the clock, and the keys give the camera's place at their times in seconds. A
 * fader alpha of 1 covers the picture and 0 shows it.
 */
#include "game/field/movement/TitleCinematic.h"

#include "engine/WorldTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace game {

using TitleCinematicTest = test::WorldTest;

TEST_F(TitleCinematicTest, TheCameraPassesItsKeysBetweenTwoFadesAndRestsOnTheLast) {
    Entity& camera = Entity::Create("Camera");
    auto& cinematic = camera.Add<TitleCinematic>();
    cinematic.cam = camera.Add<engine::Camera>();
    cinematic.fader = Entity::Create("Fader").Add<engine::CanvasGroup>();
    cinematic.keys = {{0, {0, 1, 9}}, {5, {9, 2, 0}}, {10, {0, 3, -9}}, {16, {-9, 4, 0}}};

    cinematic.Begin();
    EXPECT_EQ(cinematic.fader->alpha, 1.f);
    // Ten seconds is the time of the third key, so the camera must be passing it, with the first
    // fade long over.
    StepFor(10);
    EXPECT_LT(glm::distance(camera.Position(), cinematic.keys[2].position), .1f);
    EXPECT_EQ(cinematic.fader->alpha, 0.f);
    // Now 18 seconds in, two past the last key.
    StepFor(8);
    EXPECT_TRUE(cinematic.Finished());
    EXPECT_LT(glm::distance(camera.Position(), cinematic.keys[3].position), .001f);
    EXPECT_EQ(cinematic.fader->alpha, 1.f);
}

TEST_F(TitleCinematicTest, TheLogoShrinksInWhileItFadesAndOneKeyHoldsTheCamera) {
    Entity& camera = Entity::Create("Camera");
    auto& cinematic = camera.Add<TitleCinematic>();
    cinematic.cam = camera.Add<engine::Camera>();
    cinematic.fader = Entity::Create("Fader").Add<engine::CanvasGroup>();
    cinematic.logoGroup = Entity::Create("LogoGroup").Add<engine::CanvasGroup>();
    cinematic.logo = Entity::Create("Logo");
    cinematic.keys = {{0, {1, 2, 3}, {1, 2, 9}, 50}};

    cinematic.Begin();
    // The seconds must equal the total stepped so far, because the logo also swells by 1% with the
    // sine of twice that time.
    const auto expectLogo = [&](float seconds, float alpha, float scale) {
        EXPECT_NEAR(cinematic.logoGroup->alpha, alpha, 1e-3f) << seconds;
        EXPECT_NEAR(cinematic.logo->LocalScale().x, scale * (1.f + .01f * std::sin(2.f * seconds)), 1e-3f) << seconds;
    };
    StepFor(11.8);
    expectLogo(11.8f, 0.f, 1.18f);
    StepFor(.6);
    // Halfway through the 1.2 seconds the alpha is half, but the scale has done three quarters of
    // its way, since 1 - 0.5 * 0.5 = 0.75. That makes 1.18 - 0.135 = 1.045 before the swell.
    expectLogo(12.4f, .5f, 1.18f - .18f * .75f);
    StepFor(.6);
    expectLogo(13.f, 1.f, 1.f);
    // The one key lies at time 0, and 13 seconds later the camera still holds its place and field
    // of view.
    EXPECT_EQ(camera.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(cinematic.cam->fieldOfView, 50.f);
    EXPECT_EQ(cinematic.fader->alpha, 0.f);
    StepFor(1.4);
    EXPECT_EQ(cinematic.fader->alpha, 1.f) << "past the last key, the fade out is whole at once";
}

}  // namespace game
