#pragma once

#include "core/save/SaveData.h"
#include "drive/Session.h"
#include "engine/input/InputEvent.h"

namespace test {

/// A player for a session: waits, looks, and works the mouse (on a phone, a finger), the keyboard and the gamepad
/// with the events that real ones send. Points are the engine's, in pixels with y up.
class Driver : public Session {
public:
    using Vec2 = engine::Vec2;

    static constexpr double PatienceSeconds = 60;

    using Session::Session;

    void Wait(double seconds);
    /// Until a visible text holds `text`.
    void Until(std::string_view text);
    void Until(const std::function<bool()>& condition, std::string_view description, double seconds = PatienceSeconds);

    bool Sees(std::string_view text) const;
    /// Whether an active entity has this name, or a path that ends so.
    static bool Shown(std::string_view path);
    void Shot(const std::filesystem::path& png);

    /// A target is the name or path of an entity, or a visible text. It must be on the screen and not covered.
    void Tap(std::string_view target) { Hold(target, 0); }
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(std::string_view target, double seconds);
    void Hold(Vec2 point, double seconds) { Drag(point, point, seconds); }
    void Drag(Vec2 from, Vec2 to, double seconds, engine::MouseButton button = engine::MouseButton::Left);
    /// Two fingers, from one distance in pixels to another.
    void Pinch(Vec2 centre, float fromGap, float toGap, double seconds);
    /// Another finger than the one that taps and drags.
    void OtherFinger(engine::TouchPhase phase, Vec2 point) { Send({engine::TouchEvent{1, phase, point}}); }
    void Scroll(Vec2 point, float notches);

    void Press(engine::Key key, double seconds = 0);
    void KeyDown(engine::Key key) { Send({engine::KeyEvent{key, true}}); }
    void KeyUp(engine::Key key) { Send({engine::KeyEvent{key, false}}); }
    void Type(std::string_view text);
    void PushStick(Vec2 direction, double seconds);

    /// As when the browser sends the player back to the game.
    void FollowLink(const std::string& url);

    /// Taps through the intro and the download, to where the title screen waits for a tap.
    void ReachTitle();
    /// Taps through the boot screens into the world: as whoever plays on this device, or else as a new guest.
    void SignIn(std::string_view newName = "Mali");
    /// From a scene without boot screens: signs in as this device's guest, and loads `scene`.
    void SignInStraightTo(const std::string& scene, const std::string& name);
    /// Starts without the boot screens, as this device's guest; `save` is what a new one begins with.
    void StartAsGuest(const std::string& scene, const core::SaveData& save);
    /// Sends the tamer there over the navigation mesh, and waits until they arrive or the scene ends.
    void Walk(float x, float z);

private:
    /// Steps until the game has taken them all.
    void Send(std::initializer_list<engine::InputEvent> events);
    /// Calls `frame`, which steps one, with the share of the time that has passed; the last share is 1.
    void Sweep(double seconds, const std::function<void(float)>& frame);
    void RequireRunning() const;
    bool TapIfShown(std::string_view target);
};

}  // namespace test
