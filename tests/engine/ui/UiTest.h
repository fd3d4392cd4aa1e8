/*
 * Gives UI tests a canvas and the means to act as the player. The helpers turn presses, clicks and
 * keys into input events, and Send posts them and steps frames until none is pending, so a test
 * can check results right after the call. Rect also gets a printer and a matcher for layout
 * checks.
 */
#pragma once

#include "engine/ContentTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/kit/Widget.h"

namespace test {

/// A test with a canvas on a screen of half the reference size, and a player's hands.
class UiTest : public ContentTest {
protected:
    UiTest() {
        engine::Screen::SetSize({960, 540});
        screen = engine::Widget(engine::Entity::Create("Screen")).AddCanvas(0);
    }

    void Send(std::initializer_list<engine::InputEvent> events) {
        for (const engine::InputEvent& event : events) engine::Input::Post(event);
        while (engine::Input::Pending()) Step();
    }

    static engine::Vec2 Middle(const engine::Widget& widget) { return widget.Area().OnScreen().Center(); }

    // The move goes first, so that the press finds the pointer in its place.
    void Down(engine::Vec2 at) { Send({engine::MouseMoveEvent{at}, Left(true)}); }
    void Up(engine::Vec2 at) { Send({engine::MouseMoveEvent{at}, Left(false)}); }
    void Click(engine::Vec2 at) { Send({engine::MouseMoveEvent{at}, Left(true), Left(false)}); }
    void Click(const engine::Widget& widget) { Click(Middle(widget)); }
    void Tap(engine::Key key) { Send({engine::KeyEvent{key, true}, engine::KeyEvent{key, false}}); }

    engine::WidgetOf<engine::Canvas> screen;

private:
    static engine::MouseButtonEvent Left(bool down) { return {engine::MouseButton::Left, down}; }
};

}  // namespace test

namespace engine {

// GoogleTest finds this through Rect's namespace when it prints a value.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

MATCHER_P4(Spans, left, bottom, right, top, "") {
    // Measures the four edges together: an error of .006 on each adds up to .012 and fails.
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < .01f;
}

}  // namespace engine
