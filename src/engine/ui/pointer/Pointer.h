#pragma once

#include "engine/scene/Entity.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// The mouse or one finger on the interface: turns where it is and whether it is down into events.
class Pointer {
public:
    explicit Pointer(int id) : event{.id = id} {}

    /// `hit` is the topmost entity there that takes the pointer.
    void MoveTo(Vec2 position, Entity* hit);
    Entity* Under() const { return under; }
    void Press();
    void Release();
    /// Ends the press without a click, and leaves what it is over.
    void Withdraw();
    void Wheel(Vec2 notches);

private:
    void Hover(Entity* target);
    void Drag();
    void EndPress();
    bool Strayed() const;

    PointerEvent event;
    Ref<Entity> under, hovered, pressed, dragged;
    Vec2 pressedAt{};
    std::string pressedPath;
    bool dragging = false;
};

}  // namespace engine
