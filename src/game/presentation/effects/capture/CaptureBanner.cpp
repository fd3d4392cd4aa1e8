/*
 * Creates a banner with its own canvas for each call and runs one routine over it: .4 s to pop in,
 * 1.1 s to throb and .5 s to rise and fade, after which the entity destroys itself. The title
 * alone is scaled, while the alpha and the rise act on the area that holds both lines.
 */
#include "game/presentation/effects/capture/CaptureBanner.h"

#include "engine/ui/canvas/CanvasGroup.h"

namespace game {
namespace {

using engine::Widget;

constexpr int SortingOrder = 160;
constexpr float PopSeconds = .4f, HoldSeconds = 1.1f, FadeSeconds = .5f;
constexpr float Overshoot = 1.18f, OvershootAt = .7f;
constexpr float Rise = 50.f;

Widget AddLine(const Widget& lines, std::string name, std::string_view text, float height, float size,
               const Color& color) {
    return lines.AddLabel(std::move(name), {engine::Anchor::Center, {0.f, height}, {1200.f, 200.f}}, text,
                          {.size = size,
                           .color = color,
                           .bold = true,
                           .wrap = false,
                           .outline = {{.12f, .05f, .25f, .95f}, 5.f},
                           .shadow = {{0.f, 0.f, 0.f, .5f}, {0.f, -10.f}}});
}

float PopScale(float u) {
    // Overshoots and then settles: the scale goes from .3 through .74 at u = .35 to 1.18 at u =
    // .7, and back to 1 at the end.
    if (u < OvershootAt) return std::lerp(.3f, Overshoot, SmoothStep(u / OvershootAt));
    return std::lerp(Overshoot, 1.f, engine::InverseLerp(OvershootAt, 1.f, u));
}

}  // namespace

void CaptureBanner::Show(std::string_view title, std::string_view sub, const Color& color) {
    auto& banner = Entity::Create("~CaptureBanner").Add<CaptureBanner>();
    const Widget lines = Widget(banner.Owner()).AddCanvas(SortingOrder).AddArea("Lines");
    const Widget heading = AddLine(lines, "title", title, 140.f, 120.f, color);
    if (!sub.empty()) AddLine(lines, "sub", sub, 40.f, 48.f, Color::White);
    banner.Run(banner.Perform(lines, heading));
}

// The widgets come by value because the routine goes on after `Show` has returned.
Routine CaptureBanner::Perform(Widget lines, Widget title) {
    auto& group = lines.Owner().Add<engine::CanvasGroup>();
    co_await OverReal(PopSeconds, [&](float u) {
        title.Owner().SetLocalScale(PopScale(u));
        // Fully opaque at half of the pop, after .2 s.
        group.alpha = Clamp01(2.f * u);
    });
    co_await OverReal(HoldSeconds,
                      [&](float u) { title.Owner().SetLocalScale(1.f + .03f * std::sin(8.f * HoldSeconds * u)); });
    co_await OverReal(FadeSeconds, [&](float u) {
        group.alpha = 1.f - u;
        lines.Area().SetPosition({0.f, Rise * u});
    });
    Owner().Destroy();
}

}  // namespace game
