/*
 * Drains SDL's event queue and offers each event to three handlers, which pick out the types they
 * know and ignore the rest. Player input ends in Input::Post; notices raise the application's
 * events or have the window measure itself again, which sets the scale for later mouse and touch
 * positions. The app's move to the background and a minimized window both lead to SetPaused, which
 * passes on changes only.
 */
#include "engine/platform/SystemEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

/// A stick that is let go comes to rest about this far from its centre.
constexpr float StickSlack = .125f;

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_BUTTON_LEFT: return Input::Post(MouseButtonEvent{MouseButton::Left, down});
        case SDL_BUTTON_RIGHT: return Input::Post(MouseButtonEvent{MouseButton::Right, down});
        case SDL_BUTTON_MIDDLE: return Input::Post(MouseButtonEvent{MouseButton::Middle, down});
    }
}

// SDL gives a finger's place as 0 to 1 from the top left, so y is flipped before scaling: on a
// 1280 by 720 screen (0.25, 0.25) becomes (320, 540).
void PostTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A trackpad counts as a touch device too, but its fingers point at no place on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::Post(TouchEvent{static_cast<int>(finger.fingerId), phase, Vec2(finger.x, 1.f - finger.y) * Screen::Size()});
}

// SDL's y axis grows downwards, hence the minus sign. An axis value of 16384 comes out as about
// 0.5.
Vec2 LeftStickOf(SDL_GameController* gamepad) {
    const Vec2 stick = Vec2(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                            -SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY)) /
                       float{SDL_JOYSTICK_AXIS_MAX};
    // The slack is a circle and not a limit for each axis: (0.12, 0) becomes zero, while (0.1,
    // 0.1), with a length of 0.14, passes unchanged.
    return glm::length(stick) > StickSlack ? stick : Vec2(0.f);
}

}  // namespace

// Keeps a reference, so the window must outlive this object. The SDL_Quit in the window's
// destructor also ends the gamepad subsystem.
SystemEvents::SystemEvents(Window& window) : window(window) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads will not work: {}", SDL_GetError());
}

void SystemEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleInput(event);
        HandleGamepad(event);
        HandleNotice(event);
    }
}

void SystemEvents::HandleInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The scancode becomes the Key by its number, so a key is known by its place on the
            // keyboard and not by the letter of the layout.
            return Input::Post(KeyEvent{static_cast<Key>(event.key.keysym.scancode), event.key.state == SDL_PRESSED});
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return Input::Post(MouseMoveEvent{window.ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return PostTouch(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PostTouch(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return PostTouch(event.tfinger, TouchPhase::Ended);
    }
}

void SystemEvents::HandleGamepad(const SDL_Event& event) {
    switch (event.type) {
        // `which` is a device index in this event, but an instance ID in the two below.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // Puts the stick to rest, so that a push held while the gamepad is removed does not
            // last.
            return Input::Post(StickEvent{});
        case SDL_CONTROLLERAXISMOTION:
            return Input::Post(StickEvent{LeftStickOf(SDL_GameControllerFromInstanceID(event.caxis.which))});
    }
}

void SystemEvents::HandleNotice(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Current().Quit();
        case SDL_APP_LOWMEMORY: return Application::Current().LowMemory.Raise();
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
    }
}

void SystemEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return window.MeasureScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::Current().FocusChanged.Raise(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::Current().FocusChanged.Raise(false);
        // Minimizing and restoring arrive here among other window events, so the window's present
        // state decides.
        default: return SetPaused(window.Minimized());
    }
}

void SystemEvents::SetPaused(bool value) {
    // The new value is stored before PauseChanged is raised, and a repeated value raises nothing.
    if (std::exchange(paused, value) != value) Application::Current().PauseChanged.Raise(value);
}

}  // namespace engine
