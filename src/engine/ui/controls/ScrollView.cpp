/*
 * Moves the content up and down behind its parent's rectangle. Drag events only add up a distance;
 * Settle, which runs each time the Ui has laid out, applies it, lets the content coast, keeps the
 * offset in range and places the content and thumb. An offset of 0 shows the top, and a larger one
 * moves the content up.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// Per second: how fast the speed follows the finger, and how fast it dies once the finger is lifted.
constexpr float GripRate = 20.f, BrakeRate = 4.f;
constexpr float SlowestSpeed = 10.f;
constexpr float ShortestThumb = .1f;

}  // namespace

TIRVAST_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("thumb", thumb);
    fields.Optional("wheelStep", wheelStep);
    fields.Shown("offset", offset);
}

void ScrollView::OnEnable() {
    Ui& ui = Service<Ui>();
    subscriptions += ui.LaidOut.Subscribe([this] { Settle(); });
    subscriptions += ui.Pressing.Subscribe([this](const Entity* pressed) {
        // A press anywhere inside stops the coasting.
        if (pressed && pressed->IsWithin(Owner())) speed = 0.f;
    });
}

void ScrollView::OnDisable() {
    subscriptions = {};
    speed = 0.f;
    dragging = false;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    dragging = true;
    // Both points are converted first, so the distance is in the view's units, not pixels.
    draggedThisFrame += Area().FromScreen(pointer.position).y - Area().FromScreen(pointer.position - pointer.delta).y;
}

void ScrollView::OnWheel(const PointerEvent& pointer) {
    SetOffset(offset - pointer.delta.y * wheelStep);
}

void ScrollView::SetOffset(float value) {
    // Not limited here; the next Settle does that.
    offset = value;
    speed = 0.f;
}

void ScrollView::Coast() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.f);
    offset += dragging ? dragged : dragged + speed * seconds;
    // No time has passed, so there is no speed to work out, and dividing would fail.
    if (seconds <= 0.f) return;
    // While dragging, the speed nears the finger's, ready for the release; after that it nears
    // zero.
    speed = Lerp(speed, dragged / seconds, EaseShare(dragging ? GripRate : BrakeRate, seconds));
    if (std::abs(speed) < SlowestSpeed) speed = 0.f;
}

void ScrollView::Settle() {
    if (!content) return;
    Coast();
    const Rect view = content->Parent()->Local();
    const float height = content->Size().y, hidden = std::max(height - view.Size().y, 0.f);
    // Also ends the coasting at either end.
    if (offset < 0.f || offset > hidden) SetOffset(std::clamp(offset, 0.f, hidden));
    // With the view's top at 100 and a height of 300, an offset of 50 puts the low edge at -150
    // and the top at 150.
    content->SetLowEdge(1, view.max.y + offset - height);

    if (!thumb) return;
    thumb->Owner().SetActive(hidden > 0.f);
    // Without hidden content the division below would be by zero.
    if (hidden <= 0.f) return;
    const float length = std::max(view.Size().y / height, ShortestThumb);
    // For a view of 200 and content of 800, the length is .25 and 600 are hidden. An offset of 300
    // then gives a top of 1 - .75 * .5 = .625.
    const float top = 1.f - (1.f - length) * offset / hidden;
    thumb->SetAnchors({thumb->Anchors().min.x, top - length}, {thumb->Anchors().max.x, top});
}

}  // namespace engine
