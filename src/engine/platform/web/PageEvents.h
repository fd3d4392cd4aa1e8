#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

/// What the page tells the game between frames, in the order it happened.
enum class PageEventKind : std::int32_t {
    Key = 1,
    Text,
    MouseMove,
    MouseButton,
    Wheel,
    Touch,
    Stick,
    Focus,
    Visibility,
    Resize,
};

/// One of them as the page writes it. Positions are the canvas's pixels from its bottom left corner.
struct PageEvent {
    PageEventKind kind{};
    /// A key's USB usage number, a mouse button, a finger.
    std::int32_t id = 0;
    /// Down, gained or hidden as 1; a finger's phase.
    std::int32_t state = 0;
    float x = 0, y = 0;
    std::string text;
};

/// The page's oldest event that the game has not taken yet.
std::optional<PageEvent> NextPageEvent();

/// The player's input among them, in the engine's words; nothing for the page's own notices.
std::optional<InputEvent> ToInputEvent(const PageEvent& event);

}  // namespace engine
