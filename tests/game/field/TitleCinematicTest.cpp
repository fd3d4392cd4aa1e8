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
    StepFor(10);
    EXPECT_LT(glm::distance(camera.Position(), cinematic.keys[2].position), .1f);
    EXPECT_EQ(cinematic.fader->alpha, 0.f);
    StepFor(8);
    EXPECT_TRUE(cinematic.Finished());
    EXPECT_LT(glm::distance(camera.Position(), cinematic.keys[3].position), .001f);
    EXPECT_EQ(cinematic.fader->alpha, 1.f);
}

}  // namespace game
