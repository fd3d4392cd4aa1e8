/*
 * Drives the interface from three events: polled input moves and presses the pointers, the layout
 * phase fits and lays out the canvases, and the filling of the overlay draws them. Canvases gives
 * one order from back to front; drawing follows it and HitAt goes through it backwards, so a
 * pointer meets the canvas drawn on top.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Batcher.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

Ui::Ui() {
    subscriptions += Input::Polled().Subscribe([this] {
        FollowMouse();
        FollowTouches();
    });
    subscriptions += World::Current().At(FramePhase::Layout).Subscribe([this] { LayOut(); });
    subscriptions += Service<RenderScene>().FillingOverlay.Subscribe([this](Overlay& overlay) { Draw(overlay); });
}

std::vector<Canvas*> Ui::Canvases() const {
    std::vector<Canvas*> showing;
    std::ranges::copy_if(canvases, std::back_inserter(showing), &Canvas::Showing);
    // The Id settles equal sorting orders, so that such canvases do not swap places between calls.
    std::ranges::sort(showing, {}, [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->Id()); });
    return showing;
}

InputField* Ui::Focused() const {
    return static_cast<InputField*>(focused.Get());
}

Entity* Ui::HitAt(Vec2 pixel) {
    const std::vector<Canvas*> showing = Canvases();
    for (auto canvas = showing.rbegin(); canvas != showing.rend(); ++canvas) {
        if (const Graphic* hit = (*canvas)->Contents().TopmostAt(pixel)) return &hit->Owner();
    }
    return nullptr;
}

std::vector<Text*> Ui::VisibleTexts() {
    const Rect screen{{}, Screen::Size()};
    std::vector<Text*> texts;
    for (Canvas* canvas : Canvases()) {
        for (const CanvasContents::Item& item : canvas->Contents().Items()) {
            auto* text = dynamic_cast<Text*>(item.graphic);
            if (!text || text->GetText().empty() || text->color.a <= 0.f) continue;
            const Rect box = text->Area().OnScreen();
            if (canvas->Contents().ScopeOf(item).Admits(box) && screen.Overlaps(box)) texts.push_back(text);
        }
    }
    return texts;
}

// Subscribers hear of the press before the pointer acts on it, and get null when nothing lies
// under it.
void Ui::Press(Pointer& pointer) {
    Pressing.Raise(pointer.Under());
    pointer.Press();
}

void Ui::FollowMouse() {
    const MouseState state = Input::Mouse();
    // Moving comes first, so that a press lands on what is under the mouse now. A press and a
    // release in the same poll both count, in that order.
    mouse.MoveTo(state.position, HitAt(state.position));
    if (state.left.pressed) Press(mouse);
    if (state.left.released) mouse.Release();
    if (state.scroll != Vec2(0.f)) mouse.Wheel(state.scroll);
}

void Ui::FollowTouches() {
    for (const Touch& touch : Input::Touches()) {
        // The first sight of an id makes its pointer; later polls find the same one, with its
        // state.
        Pointer& finger = fingers.try_emplace(touch.id, touch.id).first->second;
        finger.MoveTo(touch.position, HitAt(touch.position));
        if (touch.phase == TouchPhase::Began) Press(finger);
        if (touch.phase == TouchPhase::Ended) finger.Release();
        // A touch that is over without having Ended is withdrawn with no release. Erasing the
        // pointer lets a reused id start afresh.
        if (!touch.Over()) continue;
        finger.Withdraw();
        fingers.erase(touch.id);
    }
}

void Ui::LayOut() {
    // Every canvas is fitted before the contents of any are laid out, hidden canvases included.
    for (Canvas* canvas : canvases) canvas->FitToScreen();
    for (Canvas* canvas : canvases) canvas->Contents().LayOut();
    // Subscribers may still move rectangles here, so the text fields' areas are gathered
    // afterwards.
    LaidOut.Raise();
    TellTextFields();
}

void Ui::TellTextFields() {
    std::vector<Rect> areas;
    for (const InputField* field : fields) {
        if (field->Typable()) areas.push_back(field->Area().OnScreen());
    }
    Input::SetTextFields(std::move(areas));
}

void Ui::Draw(Overlay& overlay) {
    // One batcher serves all canvases, so drawings of different canvases can share a batch.
    Batcher batcher;
    for (Canvas* canvas : Canvases()) batcher.Add(canvas->Contents());
    batcher.Flush(overlay);
}

}  // namespace engine
