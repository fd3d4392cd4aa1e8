/*
 * Builds a text bubble with a tail and shows it for a time that grows with the line. Create leaves
 * it hidden, Show sets the text and the deadline, and OnLateFrame hides it when time is up or
 * bubbles are switched off. Showing a new line replaces the old one and starts the time afresh.
 */
#include "game/online/chat/SpeechBubble.h"

#include "base/Text.h"
#include "engine/ui/layout/SizeFitter.h"
#include "game/state/ChatDisplay.h"

namespace game {
namespace {

using engine::Anchor, engine::ChildSize;

constexpr float WrapWidth = 460.f, CornerRadius = 24.f, TailSize = 20.f;
constexpr Color Ink{.12f, .12f, .16f};
constexpr double SecondsPerUnit = .08, BaseSeconds = 2.5, LeastSeconds = 3, MostSeconds = 8;

}  // namespace

SpeechBubble& SpeechBubble::Create(const engine::Widget& canvas, Vec2 foot, Color paper) {
    const auto back =
        canvas.AddBox("Bubble", {.anchor = Anchor::Center, .position = foot, .pivot = Vec2(.5f, 0.f)}, paper);
    back->cornerRadius = CornerRadius;
    back.AsRow({.padding = engine::Margins::Sides(18.f, 10.f), .heights = ChildSize::Preferred});
    back.Owner().Add<engine::SizeFitter>(engine::SizeFitter::Fits::Both);

    const auto tail = back.AddBox("Tail", {Anchor::Bottom, {}, Vec2(TailSize), {}, Vec2(.5f)}, paper.WithAlpha(1.f));
    tail->cornerRadius = 3.f;
    // Kept out of the row's layout; turned by 45 degrees, the square's lower corner forms the
    // tail.
    tail.Wish({.ignored = true}).Owner().SetLocalRotation(Euler(0.f, 0.f, 45.f));

    auto& bubble = back.Owner().Add<SpeechBubble>();
    // Not rich, so markup in a line is shown as plain characters.
    const auto label = back.AddLabel("Text", engine::Sized(0, 0), "", {.size = 30, .color = Ink, .rich = false});
    label.Wish({.maxWidth = WrapWidth});
    bubble.text = *label;
    back.SetShown(false);
    return bubble;
}

void SpeechBubble::Show(std::string_view line) {
    text->SetText(line);
    // Ten units stay for 3.3 s (0.8 + 2.5). Two would get 2.66 s and are raised to 3; eighty would
    // get 8.9 s and are held to 8.
    until =
        Time::Real() + std::clamp(base::Utf16Length(line) * SecondsPerUnit + BaseSeconds, LeastSeconds, MostSeconds);
    Owner().SetActive(true);
}

void SpeechBubble::OnLateFrame() {
    if (Time::Real() > until || !ChatDisplay::ShowBubbles()) Owner().SetActive(false);
}

}  // namespace game
