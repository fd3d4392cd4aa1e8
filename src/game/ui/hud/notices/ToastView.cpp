#include "game/ui/hud/notices/ToastView.h"

#include "engine/assets/remote/BundleCache.h"
#include "engine/ui/UiRect.h"
#include "game/skin/TitleBar.h"
#include "game/state/GameMessages.h"
#include "game/story/tutorial/TutorialOverlay.h"

namespace game {
namespace {

constexpr double SecondsPerMessage = 2.5;
constexpr std::size_t MaxQueued = 4;
constexpr float PopSeconds = .18f, PopFrom = .7f;
constexpr float WidestLine = 640.f, LeastHeight = 72.f;
constexpr float GapToTutorial = 12.f, GapToTitle = 12.f, GapToEdge = 12.f;
/// A notice shrinks this far to stay above a window; a smaller one would be too hard to read.
constexpr float LeastFit = .6f;

}  // namespace

TIRVAST_COMPONENT(ToastView);

void ToastView::Describe(Fields& fields) {
    fields.Required("background", background);
    fields.Required("label", label);
}

void ToastView::OnEnable() {
    posted = GameMessages::Posted.Subscribe([this](const std::string& text) { Enqueue(text); });
}

void ToastView::Enqueue(const std::string& text) {
    if (queue.size() >= MaxQueued) queue.pop_front();
    queue.push_back(text);
}

void ToastView::TellOfDamagedContent() {
    if (engine::BundleCache::TakeDamagedCopies() == 0) return;
    Enqueue(Loc::T("ข้อมูลเกมที่เก็บไว้ในเครื่องเสียหาย จึงดาวน์โหลดใหม่อีกครั้ง",
                   "Game content kept on this device was damaged, so it is downloaded again"));
}

void ToastView::OnFrame() {
    TellOfDamagedContent();
    if (!shownAt || Time::Real() >= *shownAt + SecondsPerMessage) ShowNext();
    if (!shownAt) return;
    const float rest = 1.f - Clamp01(static_cast<float>(Time::Real() - *shownAt) / PopSeconds);
    background->Owner().SetLocalScale(Vec3(Lerp(1.f, PopFrom, rest * rest) * KeepClear()));
}

float ToastView::KeepClear() const {
    const engine::UiRect& screen = *background->Parent();
    // Where the toast's place is measured from: the middle of the screen's top edge.
    const auto fromTop = [&](Vec2 pixel) { return screen.FromScreen(pixel) - Vec2(0.f, screen.Local().max.y); };
    float top = usualPlace.y;
    if (const auto* tutorial = World::Current().Find<TutorialOverlay>())
        top = std::min(top, fromTop(tutorial->CardOnScreen().min).y - GapToTutorial);

    // Above a window, which leaves room there for a line; the notice shrinks to fit when it must, and only when that
    // would make it too small does it go just below the window's title.
    const Vec2 size = background->Size();
    float fit = 1.f;
    for (const TitleBar* bar : World::Current().FindAll<TitleBar>()) {
        const Rect window = engine::UiRect::Of(bar->Owner()).OnScreen();
        const Vec2 low = fromTop(window.min), high = fromTop(window.max);
        const bool clear = top - size.y * fit >= high.y || top <= low.y || usualPlace.x + size.x / 2 <= low.x ||
                           usualPlace.x - size.x / 2 >= high.x;
        if (clear) continue;
        fit = Clamp01((-GapToEdge - high.y - GapToTitle) / size.y);
        if (fit >= LeastFit) {
            top = fit < 1.f ? -GapToEdge : high.y + GapToTitle + size.y;
        } else {
            fit = 1.f;
            top = fromTop(bar->OnScreen().min).y - GapToTitle;
        }
    }
    background->SetPosition({usualPlace.x, top});
    return fit;
}

void ToastView::ShowNext() {
    background->Owner().SetActive(!queue.empty());
    if (queue.empty()) return shownAt.reset();
    shownAt = Time::Real();
    label->SetText(queue.front());
    queue.pop_front();

    const float width = std::min(std::ceil(label->PreferredWidth()) + 1.f, WidestLine);
    const Vec2 size = Vec2(width, label->PreferredHeight(width)) + background->Size() - label->Area().Size();
    background->SetSize({size.x, std::max(size.y, LeastHeight)});
}

}  // namespace game
