/*
 * Checks where the brain puts the real camera as virtual cameras follow, take over, vanish or are
 * switched off. The fixture first lets a follower settle on its target, so the tests start from a
 * camera at rest.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/WorldTest.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class CameraBrainTest : public test::WorldTest {
protected:
    CameraBrainTest() {
        follower.follow = target;
        Step();
    }

    static VirtualCamera& CloseUpAt(const Vec3& position) {
        auto& closeUp = Entity::Create("Close-up").Add<VirtualCamera>();
        closeUp.Owner().SetPosition(position);
        closeUp.priority = 1000;
        closeUp.lens.fieldOfView = 20.f;
        return closeUp;
    }

    Entity& eye = Entity::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    CameraBrain& brain = eye.Add<CameraBrain>();
    Entity& target = Entity::Create("Target");
    VirtualCamera& follower = Entity::Create("Follower").Add<VirtualCamera>();
};

TEST_F(CameraBrainTest, TrailsAMovingTargetButJumpsWithOneThatJumped) {
    EXPECT_EQ(eye.Position(), Vec3(0, 0, -10));

    target.SetPosition({4, 0, 0});
    // The jump is reported for the camera's own entity, which is not what the follower follows, so
    // it must still trail.
    follower.NoteTargetJumped(eye, {4, 0, 0});
    Step();
    EXPECT_THAT(eye.Position().x, testing::AllOf(testing::Gt(0), testing::Lt(2)));
    StepFor(2);

    target.SetPosition({104, 0, 0});
    follower.NoteTargetJumped(target, {100, 0, 0});
    Step();
    EXPECT_NEAR(eye.Position().x, 104, .01);
}

TEST_F(CameraBrainTest, BlendsToTheHighestPriorityAndBackFromOneThatIsGone) {
    // Half a second in, x is halfway from 4 to 8, so the blend lasts about a second.
    VirtualCamera& closeUp = CloseUpAt({8, 0, 0});
    StepFor(.5);
    EXPECT_NEAR(eye.Position().x, 4, .3);
    EXPECT_NEAR(camera.fieldOfView, 30, 1);

    // A blend under way keeps its length and has ended by 1.1 s. The next one, back to the
    // follower, takes the new 2 s and is halfway after one.
    brain.defaultBlendSeconds = 2.f;
    StepFor(.6);
    EXPECT_EQ(eye.Position().x, 8);

    closeUp.Owner().DestroyNow();
    StepFor(1);
    EXPECT_NEAR(eye.Position().x, 4, .3);

    brain.defaultBlendSeconds = 0.f;
    CloseUpAt({-8, 0, 0});
    Step();
    EXPECT_EQ(eye.Position().x, -8);
}

TEST_F(CameraBrainTest, LeavesTheCameraAloneWhileDisabled) {
    brain.SetEnabled(false);
    eye.SetPosition({1, 2, 3});
    target.SetPosition({50, 0, 0});
    Step();
    EXPECT_EQ(eye.Position(), Vec3(1, 2, 3));

    // Switching on again cuts straight to the target, with neither trailing nor a blend.
    brain.SetEnabled(true);
    Step();
    EXPECT_EQ(eye.Position(), Vec3(50, 0, -10));
}

}  // namespace
}  // namespace engine
