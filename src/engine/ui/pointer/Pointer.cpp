#include "engine/ui/pointer/Pointer.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiComponent.h"

namespace engine {
namespace {

/// How far a press may wander and still be a tap.
constexpr float DragPixels = 10.f, DragInches = .06f;

template <class Handler>
Entity* Nearest(Entity* entity) {
    while (entity && !EnabledPart<Handler>(*entity)) entity = entity->Parent();
    return entity;
}

// A handler may add, hide or destroy anything. Those that are switched off still hear how their press ends.
template <class Handler>
void Send(Entity* entity, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (!entity) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& component : entity->Components()) {
        if (component->Enabled()) listeners.emplace_back(component.get());
    }
    for (const Ref<Component>& listener : listeners) {
        if (auto* handler = dynamic_cast<Handler*>(listener.Get())) (handler->*call)(event);
    }
}

}  // namespace

void Pointer::MoveTo(Vec2 position, Entity* hit) {
    event.delta = position - std::exchange(event.position, position);
    under = hit;
    Hover(Nearest<PressHandler>(hit));
    if (dragged && event.delta != Vec2(0.f)) Drag();
}

void Pointer::Hover(Entity* target) {
    if (hovered == target) return;
    Send(std::exchange(hovered, target), &PressHandler::OnPointerExit, event);
    Send(hovered, &PressHandler::OnPointerEnter, event);
}

void Pointer::Press() {
    event.delta = {};
    pressedAt = event.position;
    pressed = hovered;
    pressedPath = pressed ? pressed->Path() : "";
    dragged = Nearest<DragHandler>(under);
    Send(pressed, &PressHandler::OnPointerDown, event);
}

bool Pointer::Strayed() const {
    return glm::distance(event.position, pressedAt) > std::max(DragPixels, DragInches * Screen::Dpi());
}

// Where the press and the drag are for one entity, as on a slider, there is no tap to tell from a drag.
void Pointer::Drag() {
    if (!dragged->ActiveInHierarchy()) return;
    if (!dragging && dragged.Get() != pressed.Get()) {
        if (!Strayed()) return;
        pressedPath.clear();
        Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    }
    dragging = true;
    Send(dragged, &DragHandler::OnDrag, event);
}

void Pointer::Release() {
    // A list may be rebuilt under a resting finger; the button that took the old one's place then takes its click.
    const bool replaced = hovered && !pressed && !Strayed() && hovered->Path() == pressedPath;
    const Ref<Entity> clicked = replaced || hovered.Get() == pressed.Get() ? hovered : nullptr;
    EndPress();
    if (clicked && clicked->ActiveInHierarchy()) Send(clicked, &PressHandler::OnClick, event);
}

void Pointer::Withdraw() {
    EndPress();
    Hover(nullptr);
}

void Pointer::EndPress() {
    pressedPath.clear();
    Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    const Ref<Entity> wasDragged = std::exchange(dragged, nullptr);
    if (std::exchange(dragging, false)) Send(wasDragged, &DragHandler::OnDragEnd, event);
}

void Pointer::Wheel(Vec2 notches) {
    Send(Nearest<WheelHandler>(under), &WheelHandler::OnWheel, {event.id, event.position, notches});
}

}  // namespace engine
