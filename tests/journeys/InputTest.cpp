/*
 * Feeds raw keys, stick, mouse and fingers into the field and checks how they turn into walking,
 * camera movement, targets and conversations. World positions are projected with OnScreen to get
 * the points to press, and places are chosen relative to the camera so that they lie in view. Most
 * checks read the motor's destination or the camera's target yaw and distance, which show the
 * decision before the movement is complete. The platform has to be chosen before Enter.
 */
#include "base/AtExit.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/field/quests/QuestService.h"
#include "game/world/town/ShopKeeper.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Key, engine::Vec2, engine::Vec3;

class InputJourney : public FieldJourney {
protected:
    static game::IsoCameraRig& Camera() { return The<game::IsoCameraRig>(); }

    /// How far the tamer is moved away from the camera.
    float Advance(const std::function<void()>& input) {
        const Vec3 start = Tamer().Position();
        input();
        // Lets the tamer come to rest, so that the whole distance is measured.
        Wait(.2);
        // Projects the way onto the camera's forward direction: steps away count as positive,
        // steps towards it as negative, and sideways ones not at all.
        return glm::dot(Tamer().Position() - start, Camera().PlanarForward());
    }

    // Shared by mouse and touch, which have to agree. The long press comes first, while there is
    // no destination that could hide a wrong one.
    void ExpectTapsToWalkAndDragsToOrbit() {
        const Vec3 goal = Tamer().Position() + Camera().PlanarRight() * 4.f;
        Hold(OnScreen(goal), .5);
        EXPECT_FALSE(The<game::TamerMotor>().HasDestination()) << "a long press is no tap";
        Tap(OnScreen(goal));
        // The marker has to be there during the walk and gone after the arrival.
        EXPECT_TRUE(engine::World::Current().Find("TapMarker"));
        Wait(2);
        EXPECT_LT(engine::FlatDistance(Tamer().Position(), goal), .4f);
        EXPECT_FALSE(engine::World::Current().Find("TapMarker"));

        const float yaw = Camera().targetYaw;
        Drag({500, 400}, {700, 400}, .3);
        EXPECT_GT(Camera().targetYaw, yaw + 20);
        EXPECT_FALSE(The<game::TamerMotor>().HasDestination());
    }
};

TEST_F(InputJourney, KeysStickAndMouseWalkAndTurnTheCamera) {
    Enter();
    EXPECT_NEAR(Advance([&] { Press(Key::W, 1); }), 4.4f, .3f);
    EXPECT_NEAR(Advance([&] { Press(Key::Down, 1); }), -4.4f, .3f);
    // The stick sets the pace: .6 of the full 4.4 is about 2.6. At .09 it counts as being at rest,
    // so the tamer must not creep.
    EXPECT_NEAR(Advance([&] { PushStick({0, .6f}, 1); }), 2.6f, .4f);
    EXPECT_NEAR(Advance([&] { PushStick({0, .09f}, 1); }), 0, .01f);
    ExpectTapsToWalkAndDragsToOrbit();

    const float yaw = Camera().targetYaw, distance = Camera().targetDistance;
    Drag({700, 400}, {500, 400}, .3, engine::MouseButton::Right);
    EXPECT_LT(Camera().targetYaw, yaw - 20);
    Scroll({640, 400}, 3);
    EXPECT_FLOAT_EQ(Camera().targetDistance, distance - 2.5f);
}

TEST_F(InputJourney, FingersWalkTurnAndZoomButNotThroughTheInterface) {
    options.platform = engine::PlatformKind::Phone;
    Enter();
    ExpectTapsToWalkAndDragsToOrbit();
    const float distance = Camera().targetDistance;
    // Fingers moving apart, from 100 to 300, bring the camera nearer.
    Pinch({640, 400}, 100, 300, .4);
    EXPECT_LT(Camera().targetDistance, distance - 3);
    EXPECT_FALSE(The<game::TamerMotor>().HasDestination());

    const Vec2 map = engine::UiRect::Of(*engine::World::Current().Find("Minimap")).OnScreen().Center();
    const Vec2 ground = OnScreen(Tamer().Position() + Camera().PlanarRight() * 3.f);
    const float yaw = Camera().targetYaw;
    Drag(map, ground, .1);
    EXPECT_FALSE(The<game::TamerMotor>().HasDestination()) << "a touch that began on the interface stays its own";
    EXPECT_EQ(Camera().targetYaw, yaw);
    // The same point is tapped directly, to show that it can be walked to and that the drag failed
    // only because of where it began.
    Tap(ground);
    EXPECT_TRUE(The<game::TamerMotor>().HasDestination());

    StandBy("Ren");
    Tap("Tap to talk to Master Ren");
    EXPECT_FALSE(The<game::TamerMotor>().HasDestination());
    Until([] { return game::QuestService::IsDone(*core::QuestCatalog::Get("s01")); }, "the talk");
}

TEST_F(InputJourney, ATapTargetsAMonsterAndOpensAShopOnArrival) {
    Enter();
    int opened = 0;
    // Declared after `opened`, so it is destroyed before the counter that its handler writes to.
    const auto listening = game::ShopKeeper::Opened.Subscribe([&](game::ShopKeeper&) { ++opened; });
    const Vec3 keeper = The<game::ShopKeeper>().Owner().Position();
    // Too far away to open the shop at once: the count has to stay 0 after the tap and be exactly
    // 1 after the walk.
    StandAt(keeper + Camera().PlanarRight() * 7.f);
    Tap(OnScreen(keeper + engine::Axis::Up));
    EXPECT_EQ(opened, 0);
    Wait(3);
    EXPECT_EQ(opened, 1);
    // The open panel would lie over the world and catch the next tap.
    Tap("Panel/Close");

    game::Combatant& wild = Wild("mossling");
    StandAt(wild.Position() + Camera().PlanarRight() * 6.f);
    // Aims at the body, a little above the feet; the keeper is taller and is tapped a full unit
    // up.
    Tap(OnScreen(wild.Position() + engine::Axis::Up * .6f));
    EXPECT_EQ(The<game::TamerCombat>().Target(), &wild);
}

TEST_F(InputJourney, OnADenseScreenATapMayTravelTwelvePoints) {
    options.platform = engine::PlatformKind::Phone;
    Enter();
    // At 480 dpi a point is 3 pixels, so the drag of 33 pixels is 11 points and the one of 39 is
    // 13, on either side of the limit of 12.
    engine::Screen::SetDpi(480);
    // The density is global, so it is reset however the test is left.
    const base::AtExit undensed([] { engine::Screen::SetDpi(0); });
    const Vec2 from = OnScreen(Tamer().Position() + Camera().PlanarRight() * 4.f);
    Drag(from, from + Vec2(33, 0), .2);
    EXPECT_TRUE(The<game::TamerMotor>().HasDestination()) << "11 points is a tap";
    // The walk has to end first, or its destination would still be set when the drag is checked.
    Wait(2);

    const float yaw = Camera().targetYaw;
    Drag(from, from + Vec2(39, 0), .2);
    EXPECT_FALSE(The<game::TamerMotor>().HasDestination()) << "13 points is a drag";
    EXPECT_GT(Camera().targetYaw, yaw + .2f);

    Hold(from, .3);
    EXPECT_TRUE(The<game::TamerMotor>().HasDestination()) << "a still press of 0.3 s is a tap";
    Wait(2);
    Hold(from + Vec2(0, 60), .4);
    EXPECT_FALSE(The<game::TamerMotor>().HasDestination()) << "one of 0.4 s is none";
}

TEST_F(InputJourney, SteeringKeepsTheTamersTargetButNotThePartnersAndTheWheelStopsAtTheInterface) {
    Enter();
    Choose(game::AutoMode::Manual);
    game::TamerCombat& combat = The<game::TamerCombat>();
    game::Combatant& wild = Wild("mossling");
    StandAt(wild.Position() + Camera().PlanarRight() * 12.f);
    combat.SetTarget(&wild);
    Press(Key::W, .2);
    EXPECT_EQ(combat.Target(), &wild) << "the tamer only stops walking to it";
    ASSERT_TRUE(The<game::ControlSwitcher>().SetControl(game::ControlTarget::Partner));
    // Set again, so that the key has a target to drop whatever the switch of control did to the
    // old one.
    combat.SetTarget(&wild);
    Press(Key::W, .2);
    EXPECT_EQ(combat.Target(), nullptr);

    const Vec2 map = engine::UiRect::Of(*engine::World::Current().Find("Minimap")).OnScreen().Center();
    const float distance = Camera().targetDistance, yaw = Camera().targetYaw;
    Scroll(map, 3);
    EXPECT_EQ(Camera().targetDistance, distance) << "the wheel over the interface";
    Drag(map, map + Vec2(-200, 0), .3, engine::MouseButton::Right);
    EXPECT_LT(Camera().targetYaw, yaw - 20) << "a right drag turns even there";
}

}  // namespace
}  // namespace test
