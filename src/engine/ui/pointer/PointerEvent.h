#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// What the mouse or one finger did, in pixels with y up.
struct PointerEvent {
    static constexpr int MouseId = -1;

    /// A finger's own, or `MouseId`.
    int id = MouseId;
    Vec2 position{};
    /// Since the last event; for the wheel, its notches.
    Vec2 delta{};
};

// A component hears the pointer by deriving from one of these. An event goes to the topmost graphic under the pointer
// and rises from there to the first entity with an enabled handler of its kind, where every such handler hears it.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then; also when a drag further up takes the pointer over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, if that came over the same entity.
    virtual void OnClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnWheel(const PointerEvent&) = 0;
};

}  // namespace engine
