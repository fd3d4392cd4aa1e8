/*
 * Measures how the tamer and the partner move, frame by frame, on a quiet spot in manual mode. The
 * tamer is steered through its motor or by held keys, and distances over a known time are compared
 * with the pace worked out by hand. The partner's place is computed here independently of the game
 * and compared with where it really stands.
 */
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Vec3, engine::FlatDistance;

/// Out of the monsters' sight, away from the town.
constexpr Vec3 Quiet{-15.f, 0.f, -15.f};
constexpr double OneFrame = 1. / 60;

class WalkingJourney : public FieldJourney {
protected:
    static game::TamerMotor& Motor() { return The<game::TamerMotor>(); }
    static engine::Entity& Body() { return Tamer().Owner(); }

    /// How far the tamer goes in half a second of steering.
    float SteerForHalfASecond(const Vec3& direction) {
        const Vec3 start = Body().Position();
        // Thirty frames of 1/60 make the half second. The direction is given anew before each
        // frame, because steering isn't a lasting order like MoveTo.
        for (int frame = 0; frame < 30; ++frame) {
            Motor().MoveDirection(direction);
            Wait(OneFrame);
        }
        return FlatDistance(Body().Position(), start);
    }

    /// Beside and behind the tamer.
    static Vec3 PartnersPlace() {
        // The forward direction is flattened and brought back to length 1 so that the offsets are
        // true metres. Facing +z, for example, the place lies .9 toward +x and 1.1 toward -z.
        const Vec3 ahead = engine::Flat(Body().Forward()) / glm::length(engine::Flat(Body().Forward()));
        return Body().Position() + glm::cross(engine::Axis::Up, ahead) * .9f - ahead * 1.1f;
    }
};

TEST_F(WalkingJourney, SteeringCountsTheGroundOnlyTurnsAtItsRateAndGearSetsThePace) {
    save.items.push_back({.id = "traveler_boots", .count = 1});
    save.equippedItems = {"traveler_boots"};
    Enter();
    Choose(game::AutoMode::Manual);
    StandAt(Quiet);
    // 4.4 x 1.04 = 4.576 metres a second, which the motor and its agent must both hold.
    const float pace = 4.4f * 1.04f;
    EXPECT_FLOAT_EQ(Motor().CurrentSpeed(), pace) << "the boots are 4 % faster";
    EXPECT_FLOAT_EQ(Motor().Agent().speed, pace);

    // The height is dropped, and the .007 that remains on the ground is too little to count as
    // steering. A length of .5 then gives half the pace, 1.144 metres in half a second, and a
    // length of 5 is cut to 1 and gives 2.288.
    EXPECT_LT(SteerForHalfASecond({.005f, 5.f, .005f}), 1e-4f);
    EXPECT_NEAR(SteerForHalfASecond({.5f, 0.f, 0.f}), pace / 4, .02f);
    EXPECT_NEAR(SteerForHalfASecond({3.f, 0.f, 4.f}), pace / 2, .02f);

    Body().SetYaw(0);
    Motor().MoveDirection({0.f, 0.f, -1.f});
    const float turned = glm::degrees(std::acos(glm::dot(Body().Forward(), engine::Axis::Forward)));
    // 720 degrees a second over one frame of 1/60 are 12 degrees. The way asked for is straight
    // behind, so the turn can't be finished within the frame and the rate itself is seen.
    EXPECT_NEAR(turned, 720 * OneFrame, .1f) << "a frame's turn toward the other way";

    ASSERT_TRUE(Motor().MoveTo(Body().Position() + Vec3(4.f, 0.f, 0.f)));
    EXPECT_TRUE(Motor().HasDestination());
    Motor().MoveDirection({0.f, 0.f, 1.f});
    EXPECT_FALSE(Motor().HasDestination()) << "steering ends the walk at once";
    EXPECT_FALSE(Motor().MoveTo(Body().Position() + Vec3(0.f, 3.f, 0.f))) << "too far above the ground";

    // Lifted 20 metres, the agent loses the walkable mesh. Both ways of moving must then refuse
    // quietly.
    Motor().Agent().Warp(Body().Position() + Vec3(0.f, 20.f, 0.f));
    ASSERT_FALSE(Motor().Agent().OnMesh());
    EXPECT_FALSE(Motor().MoveTo(Quiet)) << "a body off the ground walks nowhere";
    EXPECT_LT(SteerForHalfASecond({1.f, 0.f, 0.f}), 1e-4f);
}

TEST_F(WalkingJourney, ThePartnerRestsBesideAndBehindAndLeapsAfterTheTamer) {
    Enter();
    Choose(game::AutoMode::Manual);
    StandAt(Quiet);
    Wait(3);
    EXPECT_LT(FlatDistance(Partner().Position(), PartnersPlace()), .3f);
    // Both directions have length 1, so their dot product is the cosine of the angle between them;
    // above cos 10° they differ by less than ten degrees.
    EXPECT_GT(glm::dot(Partner().Owner().Forward(), Body().Forward()), std::cos(glm::radians(10.f)))
        << "it faces the way the tamer does";

    // Thirty metres are too far to be walked in one frame, so the partner has to leap.
    Motor().Agent().Warp(Quiet + Vec3(30.f, 0.f, 0.f));
    Wait(OneFrame);
    EXPECT_LT(FlatDistance(Partner().Position(), PartnersPlace()), .1f) << "in the same frame";
}

TEST_F(WalkingJourney, ThePartnerCatchesUpAtAQuarterMoreThanTheTamersPaceAndSlowedAtHalfOfThat) {
    Enter();
    Choose(game::AutoMode::Manual);
    StandAt(Quiet);
    Wait(2);
    const auto fastestWhileWalking = [this](engine::Key key) {
        float fastest = 0.f;
        KeyDown(key);
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = Partner().Position();
            Wait(OneFrame);
            // The largest step of any single frame, turned into metres a second. An average would
            // also take in the start and the end, when the partner is slower.
            fastest = std::max(fastest, FlatDistance(Partner().Position(), before) / static_cast<float>(OneFrame));
        }
        KeyUp(key);
        // Lets the partner reach its place again, which the check after the first walk relies on.
        Wait(2);
        return fastest;
    };
    EXPECT_NEAR(fastestWhileWalking(engine::Key::A), 4.4f * 1.25f, .02f) << "it closes the gap as fast as it may";
    EXPECT_LT(FlatDistance(Partner().Position(), PartnersPlace()), .3f);

    // Ten seconds outlast the two of walking and the two of waiting, so the slowness holds for the
    // whole measurement: 4.4 x 1.25 x .5 = 2.75.
    Partner().ApplyStatus({.kind = core::StatusKind::Hex, .attack = 1, .damageTaken = 1, .speed = .5, .seconds = 10});
    EXPECT_NEAR(fastestWhileWalking(engine::Key::A), 4.4f * 1.25f * .5f, .02f);
}

}  // namespace
}  // namespace test
