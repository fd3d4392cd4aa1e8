/*
 * Checks how posted events are spread over frames, so that quick input is not lost, and what
 * typing hides from the game. Each test posts events first and then steps, as input changes only
 * with a step.
 */
#include "engine/input/Input.h"

#include "engine/WorldTest.h"
#include "engine/input/ButtonAction.h"
#include "engine/input/StickAction.h"

namespace engine {
namespace {

using InputTest = test::WorldTest;

// The four events take four frames: the move, the press, the release, and the second move. The
// pointer thus stays at (10, 20) until the click is over, and then jumps by 490.
TEST_F(InputTest, AClickQuickerThanAFrameIsSeenWhereItHappened) {
    for (const InputEvent& event :
         std::initializer_list<InputEvent>{MouseMoveEvent{{10, 20}}, MouseButtonEvent{MouseButton::Left, true},
                                           MouseButtonEvent{MouseButton::Left, false}, MouseMoveEvent{{500, 20}}}) {
        Input::Post(event);
    }
    Step(2);
    EXPECT_TRUE(Input::Mouse().left.pressed && Input::AnyPress());
    EXPECT_EQ(Input::Mouse().delta, Vec2(0, 0));
    Step();
    EXPECT_TRUE(Input::Mouse().left.released && !Input::AnyPress());
    EXPECT_EQ(Input::Mouse().position, Vec2(10, 20));
    Step();
    EXPECT_EQ(Input::Mouse().delta, Vec2(490, 0));
}

// Finger 7 begins and ends before the first step, yet shows Began in one frame and Ended in the
// next, and is gone in the third. Finger 8 stays throughout.
TEST_F(InputTest, EachFingerShowsEveryPhaseOfItsLife) {
    Input::Post(TouchEvent{7, TouchPhase::Began, {1, 1}});
    Input::Post(TouchEvent{8, TouchPhase::Began, {5, 5}});
    Input::Post(TouchEvent{7, TouchPhase::Ended, {2, 1}});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].id, 8);
}

TEST_F(InputTest, NoGameKeyFiresWhileTypingNorAsTypingEnds) {
    int fired = 0;
    ButtonAction dance(Key::G, [&] { ++fired; });
    StickAction move({{Key::W, Key::S, Key::A, Key::D}});
    dance.Enable();
    move.Enable();

    Input::SetTyping(true);
    for (const Key key : {Key::G, Key::W, Key::Escape}) Input::Post(KeyEvent{key, true});
    Input::Post(StickEvent{{.5f, 0}});
    Step();
    // Typing ends between frames, but the Escape that ended it must not also reach the game in
    // this frame. Raw input still shows it.
    Input::SetTyping(false);
    EXPECT_TRUE(Input::RawKeyboard()[Key::Escape].pressed);
    EXPECT_FALSE(Input::Pressed(Key::Escape) || Input::AnyPress());
    EXPECT_EQ(move.Value(), Vec2(0, 0));

    // G has been down since typing, so this second event is a repeat. W is still held too, and now
    // counts.
    Input::Post(KeyEvent{Key::G, true});
    Step();
    EXPECT_EQ(fired, 0) << "a repeat is no press";
    EXPECT_EQ(move.Value(), Vec2(0, 1)) << "the key outdoes the half-pushed stick";

    // Let go and pressed again within one frame, the key does fire.
    Input::Post(KeyEvent{Key::G, false});
    Input::Post(KeyEvent{Key::G, true});
    Step();
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace engine
