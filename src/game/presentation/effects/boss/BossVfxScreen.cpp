/*
 * Shows one full-screen image whose alpha follows a quick rise and a slow fall; the component is
 * created on first use and then shared by all callers.
 */
#include "game/presentation/effects/boss/BossVfxScreen.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/UiImage.h"

namespace game {
namespace {

constexpr int SortingOrder = 350;
constexpr float PeakAt = .12f;
constexpr float ShortestSeconds = .05f;

}  // namespace

BossVfxScreen& BossVfxScreen::Instance() {
    auto* screen = World::Current().Find<BossVfxScreen>();
    return screen ? *screen : CreatePersistent<BossVfxScreen>("~BossScreenFlash");
}

void BossVfxScreen::OnCreate() {
    Owner().Add<engine::Canvas>(SortingOrder);
    image = Owner().CreateChild("Flash").Add<engine::UiImage>();
    image->takesPointer = false;
}

void BossVfxScreen::Begin(const Color& color, float peakAlpha, float seconds) {
    flash = Run(OverReal(std::max(seconds, ShortestSeconds), [this, color, peakAlpha](float u) {
        // The lower of two ramps wins, and they meet at 1 when u is .12. With a peak of .6, u =
        // .56 gives .3.
        image->color = color.WithAlpha(peakAlpha * std::min(u / PeakAt, (1.f - u) / (1.f - PeakAt)));
        image->SetEnabled(image->color.a > .001f);
    }));
}

}  // namespace game
