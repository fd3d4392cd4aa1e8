#include "game/ui/hud/notices/ToastView.h"

#include "game/state/GameMessages.h"
#include "game/story/tutorial/TutorialOverlay.h"

namespace game {
namespace {

constexpr double SecondsPerMessage = 2.5;
constexpr std::size_t MaxQueued = 4;
constexpr float PopSeconds = .18f, PopFrom = .7f;
constexpr float WidestLine = 640.f, LeastHeight = 72.f;
constexpr float GapToTutorial = 12.f;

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
    KeepBelowTutorial();
}

void ToastView::KeepBelowTutorial() const {
    background->SetPosition(usualPlace);
    const auto* tutorial = World::Current().Find<TutorialOverlay>();
    if (!tutorial) return;
    const engine::UiRect& screen = *background->Parent();
    const float cardBottom = screen.FromScreen(tutorial->CardOnScreen().min).y - screen.Local().max.y;
    background->SetPosition({usualPlace.x, std::min(usualPlace.y, cardBottom - GapToTutorial)});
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
