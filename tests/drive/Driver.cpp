/*
 * Turns a player's actions into input events and frames. Gestures, keys and text all go through
 * Send, which posts the events and steps until the game has taken them; Sweep spreads a movement
 * over frames, and Wait and Until step without input. Waiting and sending end quietly when the
 * game quits, while Until, Shot and FollowLink throw.
 */
#include "drive/Driver.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/render/Graphics.h"
#include "inspect/Sight.h"
#include "support/server/Must.h"

namespace test {

using namespace engine;

namespace {

/// Half a frame, so that rounding adds none.
constexpr double Slack = Session::FrameSeconds / 2;

}  // namespace

void Driver::Wait(double seconds) {
    // For two frames' time the end lies at one and a half, so exactly two steps are taken. Zero or
    // less takes none.
    const double end = Time::Real() + seconds - Slack;
    while (Running() && Time::Real() < end) Step();
}

void Driver::Until(std::string_view text) {
    Until([&] { return Sees(text); }, fmt::format("\"{}\"", text));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view description, double seconds) {
    const double end = Time::Real() + seconds;
    // The condition comes before the check that the game runs, so it must cope with a game that
    // has quit. If it holds at once, no frame passes.
    for (; !condition(); Step()) {
        RequireRunning();
        if (Time::Real() < end) continue;
        throw std::runtime_error(fmt::format("Waited {} s for {}. The screen shows: {}", seconds, description,
                                             base::Join(Sight::Texts(), " | ")));
    }
}

bool Driver::Sees(std::string_view text) const {
    return Running() && std::ranges::any_of(Sight::Texts(), [&](const auto& shown) { return shown.contains(text); });
}

void Driver::Shot(const std::filesystem::path& png) {
    RequireRunning();
    Graphics::Current()->DrawFrame();
    Must(base::WriteFileAtomically(png, Graphics::Current()->ReadPicture().ToPng()));
}

void Driver::Hold(std::string_view target, double seconds) {
    RequireRunning();
    Hold(Must(Sight::PointOf(target)), seconds);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds, MouseButton button) {
    // A tap is a drag from a point to itself in 0 seconds: down, one move, up.
    const auto at = [&](float share) { return glm::mix(from, to, share); };
    if (options.platform == PlatformKind::Phone) {
        Send({TouchEvent{0, TouchPhase::Began, from}});
        Sweep(seconds, [&](float share) { Send({TouchEvent{0, TouchPhase::Moved, at(share)}}); });
        Send({TouchEvent{0, TouchPhase::Ended, to}});
    } else {
        Send({MouseMoveEvent{from}, MouseButtonEvent{button, true}});
        Sweep(seconds, [&](float share) { Send({MouseMoveEvent{at(share)}}); });
        Send({MouseButtonEvent{button, false}});
    }
    // Gives the game a frame to act on the release.
    Step();
}

void Driver::Pinch(Vec2 centre, float fromGap, float toGap, double seconds) {
    const auto fingers = [&](TouchPhase phase, float gap) {
        // A gap of 100 puts the fingers 50 to the left and right of the centre.
        const Vec2 half{gap / 2, 0};
        Send({TouchEvent{0, phase, centre - half}, TouchEvent{1, phase, centre + half}});
    };
    fingers(TouchPhase::Began, fromGap);
    Sweep(seconds, [&](float share) { fingers(TouchPhase::Moved, std::lerp(fromGap, toGap, share)); });
    fingers(TouchPhase::Ended, toGap);
    Step();
}

void Driver::Scroll(Vec2 point, float notches) {
    Send({MouseMoveEvent{point}, WheelEvent{{0, notches}}});
    Step();
}

void Driver::Press(Key key, double seconds) {
    KeyDown(key);
    // Sending the key down has already taken a frame. For a press of 0 seconds this waits for
    // nothing.
    Wait(seconds - FrameSeconds);
    KeyUp(key);
}

void Driver::Type(std::string_view text) {
    for (const char32_t character : base::ToUtf32(text)) {
        const std::string typed = base::ToUtf8(std::u32string(1, character));
        if (const std::optional<Key> key = character == ' ' ? Key::Space : KeyNamed(typed)) {
            Send({KeyEvent{*key, true}, TextEvent{typed}, KeyEvent{*key, false}});
        } else {
            // A character without a key, such as a Thai one, arrives as text alone.
            Send({TextEvent{typed}});
        }
    }
}

void Driver::PushStick(Vec2 direction, double seconds) {
    Send({StickEvent{direction}});
    Wait(seconds - FrameSeconds);
    Send({StickEvent{}});
}

void Driver::FollowLink(const std::string& url) {
    RequireRunning();
    Application::Current().DeepLinkOpened.Raise(url);
    Step();
}

void Driver::Send(std::initializer_list<InputEvent> events) {
    if (!Running()) return;
    std::ranges::for_each(events, Input::Post);
    while (Running() && Input::Pending()) Step();
}

void Driver::Sweep(double seconds, const std::function<void(float)>& frame) {
    const double start = Time::Real();
    for (bool last = false; Running() && !last;) {
        // Counts the frame about to be taken. Over four frames the shares are .25, .5, .75 and 1;
        // over 0 seconds there is a single call with 1, and no division. The loop ends only
        // because `frame` steps the game.
        const double passed = Time::Real() + FrameSeconds - start;
        last = passed > seconds - Slack;
        frame(last ? 1.f : static_cast<float>(passed / seconds));
    }
}

void Driver::RequireRunning() const {
    if (!Running()) throw std::runtime_error("The game is not running");
}

}  // namespace test
