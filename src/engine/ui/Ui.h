#pragma once

#include <map>

#include "base/Event.h"
#include "engine/ui/pointer/Pointer.h"

namespace engine {

class Canvas;
class InputField;
class Overlay;
class Text;

/// The world's service that lays out and draws the canvases, and brings them the pointers.
class Ui {
public:
    Ui();

    /// The topmost entity at a pixel that takes the pointer, if any.
    Entity* HitAt(Vec2 pixel);

    /// The texts that are on the screen, not faded out or clipped away, from the back to the front.
    std::vector<Text*> VisibleTexts();

    /// The canvases that show, from the back to the front.
    std::vector<Canvas*> Canvases() const;

    /// The field that is being typed in, if any.
    InputField* Focused() const;

    /// A pointer is going down on this entity, or on none.
    base::Event<Entity*> Pressing;
    /// At the end of each frame, once rectangles are settled.
    base::Event<> LaidOut;

    /// Enlarges every canvas that has a scaler.
    float magnification = 1.f;

private:
    friend class Canvas;
    friend class InputField;

    void FollowMouse();
    void FollowTouches();
    void Press(Pointer& pointer);
    void LayOut();
    void TellTextFields();
    void Draw(Overlay& overlay);

    std::vector<Canvas*> canvases;
    std::vector<InputField*> fields;
    Ref<Component> focused;
    Pointer mouse{PointerEvent::MouseId};
    std::map<int, Pointer> fingers;
    base::Subscriptions subscriptions;
};

}  // namespace engine
