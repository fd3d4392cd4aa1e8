#include "game/ui/hud/notices/ToastView.h"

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

void ToastView::OnFrame() {
    if (!shownAt || Time::Real() >= *shownAt + SecondsPerMessage) ShowNext();
    if (!shownAt) return;
    const float rest = 1.f - Clamp01(static_cast<float>(Time::Real() - *shownAt) / PopSeconds);
    background->Owner().SetLocalScale(Vec3(Lerp(1.f, PopFrom, rest * rest)));
    KeepClear();
}

void ToastView::KeepClear() const {
    const engine::UiRect& screen = *background->Parent();
    // Where the toast's place is measured from: the middle of the screen's top edge.
    const auto fromTop = [&](Vec2 pixel) { return screen.FromScreen(pixel) - Vec2(0.f, screen.Local().max.y); };
    float top = usualPlace.y;
    if (const auto* tutorial = World::Current().Find<TutorialOverlay>())
        top = std::min(top, fromTop(tutorial->CardOnScreen().min).y - GapToTutorial);

    // Above the window when there is room, else just below its title.
    const Vec2 size = background->Size();
    for (const TitleBar* bar : World::Current().FindAll<TitleBar>()) {
        const Rect band = bar->OnScreen();
        const Vec2 low = fromTop(band.min), high = fromTop(band.max);
        const bool clear = top - size.y >= high.y || top <= low.y || usualPlace.x + size.x / 2 <= low.x ||
                           usualPlace.x - size.x / 2 >= high.x;
        if (clear) continue;
        const float above = high.y + GapToTitle + size.y;
        top = above <= -GapToEdge ? above : low.y - GapToTitle;
    }
    background->SetPosition({usualPlace.x, top});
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
