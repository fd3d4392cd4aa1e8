/*
 * Takes the page's events one at a time and turns them into the engine's input events.
 * NextPageEvent copies a fixed record and its text out of buffers that the page fills, and
 * ToInputEvent reads the same few fields differently for each kind. Nothing from the first means
 * that no event is waiting; nothing from the second means only that this event is not usable
 * input.
 */
#include "engine/platform/web/PageEvents.h"

#include <array>

#include "base/web/PageImport.h"

namespace engine {
/// What the page gives the module.
namespace imports {

/// The page's record of an event, field for field.
struct PageEventRecord {
    // The page writes by byte offset: kind at 0, id at 4, state at 8, x at 12, y at 16 and
    // textBytes at 20. Changing the order here needs the same change in the page.
    std::int32_t kind, id, state;
    float x, y;
    std::int32_t textBytes;
};
static_assert(sizeof(PageEventRecord) == 24);

PAGE_IMPORT("events", "next") int TakeNext(PageEventRecord* record, char* text, int room);

}  // namespace imports

namespace {

/// The page splits longer text into several events.
constexpr std::size_t TextRoom = 256;

/// In the order of the page's button numbers.
constexpr std::array MouseButtons{MouseButton::Left, MouseButton::Middle, MouseButton::Right};
// A phase's place in the list is the number that the page sends, so 0 is Began and 4 is Cancelled.
constexpr std::array TouchPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                                 TouchPhase::Cancelled};

template <class Enum, std::size_t Count>
std::optional<Enum> Nth(const std::array<Enum, Count>& values, std::int32_t index) {
    // The sign is tested before the cast to an unsigned type. With three mouse buttons, an index
    // of 3 gives nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= Count) return std::nullopt;
    return values[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<PageEvent> NextPageEvent() {
    imports::PageEventRecord record{};
    std::array<char, TextRoom> text{};
    if (!imports::TakeNext(&record, text.data(), static_cast<int>(text.size()))) return std::nullopt;
    // Holds the page's count to the buffer: 300 becomes 256, and -1 becomes 0.
    const auto bytes = static_cast<std::size_t>(std::clamp(record.textBytes, 0, static_cast<int>(TextRoom)));
    return PageEvent{.kind = static_cast<PageEventKind>(record.kind),
                     .id = record.id,
                     .state = record.state,
                     .x = record.x,
                     .y = record.y,
                     .text = std::string(text.data(), bytes)};
}

std::optional<InputEvent> ToInputEvent(const PageEvent& event) {
    const Vec2 at{event.x, event.y};
    switch (event.kind) {
        case PageEventKind::Key:
            // The number is cast to Key below, so only 1 to KeyCount - 1 may pass.
            if (event.id <= 0 || event.id >= KeyCount) return std::nullopt;
            return KeyEvent{static_cast<Key>(event.id), event.state != 0};
        case PageEventKind::Text: return TextEvent{event.text};
        case PageEventKind::MouseMove: return MouseMoveEvent{at};
        case PageEventKind::MouseButton: {
            const auto button = Nth(MouseButtons, event.id);
            if (!button) return std::nullopt;
            return MouseButtonEvent{*button, event.state != 0};
        }
        // Here the two floats are the wheel's turn, and for Stick its tilt, not a position.
        case PageEventKind::Wheel: return WheelEvent{at};
        case PageEventKind::Touch: {
            const auto phase = Nth(TouchPhases, event.state);
            if (!phase) return std::nullopt;
            return TouchEvent{event.id, *phase, at};
        }
        case PageEventKind::Stick: return StickEvent{at};
        // Focus, Visibility and Resize end here, as does a number that PageEventKind does not
        // name.
        default: return std::nullopt;
    }
}

}  // namespace engine
