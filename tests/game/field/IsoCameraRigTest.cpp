/*
 * Steers the camera rig by its wanted distance, yaw and tilt, lets it ease there, and measures
 * where it looks. The rig puts an anchor entity of its own in place of the camera's follow target
 * and moves that anchor after the target. Tests thus set camera->follow to name a new target, but
 * read it back as the anchor.
 */
#include "game/field/movement/IsoCameraRig.h"

#include "engine/WorldTest.h"

namespace game {
namespace {

class IsoCameraRigTest : public test::WorldTest {
protected:
    IsoCameraRigTest() {
        tamer.SetPosition({2.f, 0.f, 3.f});
        Entity& holder = Entity::Create("Rig");
        camera = holder.Add<engine::VirtualCamera>();
        camera->follow = tamer;
        rig = holder.Add<IsoCameraRig>();
        // The first step lets the rig take over the follow target before a test reads the anchor.
        Step();
    }

    /// Degrees below the horizon that the camera looks.
    float Pitch() const { return glm::degrees(std::asin(-rig->Owner().Forward().y)); }
    Vec3 Anchor() const { return camera->follow->Position(); }
    // Long enough for easing to die out: at the anchor's rate of 7 per second, exp(-21) of the gap
    // is left.
    void Settle() { StepFor(3); }

    Entity& tamer = Entity::Create("Tamer");
    Ref<engine::VirtualCamera> camera;
    Ref<IsoCameraRig> rig;
};

TEST_F(IsoCameraRigTest, LooksDownMoreSteeplyTheFurtherOutItZooms) {
    EXPECT_FLOAT_EQ(rig->Distance(), 14.f);
    EXPECT_FLOAT_EQ(camera->distance, 14.f);
    EXPECT_NEAR(glm::dot(rig->PlanarForward(), Vec3(1, 0, 1) / std::sqrt(2.f)), 1.f, 1e-5f) << "the start yaw is 45";
    // The pitch does not grow evenly: 11.125 is a quarter of the way from 3.5 to 34, yet 32.5 is
    // already halfway from 15 to 50.
    for (const auto [distance, pitch] : {std::pair(3.5f, 15.f), std::pair(11.125f, 32.5f), std::pair(34.f, 50.f)}) {
        rig->targetDistance = distance;
        Settle();
        EXPECT_NEAR(Pitch(), pitch, .05f) << distance;
    }
    rig->Zoom(-100.f);
    EXPECT_FLOAT_EQ(rig->targetDistance, 3.5f);
    rig->Zoom(100.f);
    EXPECT_FLOAT_EQ(rig->targetDistance, 34.f);
}

TEST_F(IsoCameraRigTest, TiltStopsAtTheSteepestPitchAndComesBackAtOnce) {
    rig->targetDistance = 3.5f;
    Settle();
    rig->Tilt(1000.f);
    Settle();
    EXPECT_NEAR(Pitch(), 85.f, .05f);
    // The wanted tilt was cut back to what the steepest pitch allows, so a small tilt down shows at once.
    rig->Tilt(-5.f);
    Settle();
    EXPECT_NEAR(Pitch(), 80.f, .05f);
    rig->Tilt(-1000.f);
    Settle();
    EXPECT_NEAR(Pitch(), 5.f, .05f);
}

TEST_F(IsoCameraRigTest, TurnsTheShortWayAndEasesOnCappedRealTime) {
    const Vec3 start = rig->PlanarForward();
    rig->Rotate(350.f);
    Settle();
    // The wanted yaw is not wrapped: it stays 395, which is the same heading as 35.
    EXPECT_FLOAT_EQ(rig->targetYaw, 45.f + 350.f);
    EXPECT_NEAR(glm::dot(rig->PlanarForward(), engine::DirectionOfYaw(35.f)), 1.f, 1e-5f);
    EXPECT_LT(glm::dot(rig->PlanarForward(), start), 1.f);

    rig->targetDistance = 24.f;
    world.Step(1.);
    // The one-second frame counts as 0.1 s at a rate of 10, so 1 - exp(-1), about 63% of the 10
    // units, is covered: roughly 20.32.
    EXPECT_NEAR(rig->Distance(), 14.f + 10.f * (1.f - std::exp(-1.f)), .01f) << "a hitch moves it as a 0.1 s frame";
}

TEST_F(IsoCameraRigTest, FramesTwoPointsByZoomingOutOnlyAndReturns) {
    for (const float zoomed : {10.f, 20.f}) {
        rig->targetDistance = zoomed;
        Settle();
        rig->BeginFocus({0, 0, 0}, {5, 0, 0});
        // Points 5 apart ask for 5 * 1.4 + 8 = 15. A zoom of 10 goes out to 15, while 20 is
        // already wide enough and stays.
        EXPECT_FLOAT_EQ(rig->targetDistance, std::max(zoomed, 5.f * 1.4f + 8.f)) << zoomed;
        Settle();
        EXPECT_LT(glm::distance(Anchor(), Vec3(2.5f, .8f, 0.f)), .01f);
        // Asks for 50 and gets the limit of 34. This second focus must not overwrite the
        // remembered zoom, since EndFocus returns to the one from before the first.
        rig->BeginFocus({0, 0, 0}, {30, 0, 0});
        EXPECT_FLOAT_EQ(rig->targetDistance, 34.f) << "held within the range";
        rig->EndFocus();
        EXPECT_FLOAT_EQ(rig->targetDistance, zoomed);
        Settle();
        EXPECT_LT(glm::distance(Anchor(), tamer.Position()), .01f);
    }
}

TEST_F(IsoCameraRigTest, GlidesToANewTargetButSnapsAcrossATeleport) {
    Entity& partner = Entity::Create("Partner");
    partner.SetPosition(tamer.Position() + Vec3(3.f, 0.f, 0.f));
    camera->follow = partner;
    Step();
    // One frame of 1/60 s at a rate of 7 covers about 11% of the 3 units, or 0.33.
    EXPECT_NEAR(Anchor().x - tamer.Position().x, 3.f * (1.f - std::exp(-7.f / 60.f)), .01f);
    Settle();
    EXPECT_EQ(Anchor(), partner.Position());

    for (int frame = 0; frame < 30; ++frame) {
        // A tenth of a unit per frame is followed without lag, as gliding belongs to a change of
        // target; the jump of 10 below is taken in one frame.
        partner.SetPosition(partner.Position() + Vec3(0.f, 0.f, .1f));
        Step();
        EXPECT_EQ(Anchor(), partner.Position()) << "running is followed exactly";
    }
    partner.SetPosition(partner.Position() + Vec3(10.f, 0.f, 0.f));
    Step();
    EXPECT_EQ(Anchor(), partner.Position());
}

TEST_F(IsoCameraRigTest, TakesItsAnchorAlongWhenItGoes) {
    // Makes sure the anchor was there, or its absence at the end would prove nothing.
    ASSERT_TRUE(world.Find("~CameraAnchor"));
    rig->Owner().Destroy();
    Step();
    EXPECT_FALSE(world.Find("~CameraAnchor"));
}

}  // namespace
}  // namespace game
