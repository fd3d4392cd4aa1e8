#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Prelude.h"

namespace game {

/// Remembers that a button was pressed, until the routine that waits for it takes notice.
class Press {
public:
    Press() = default;
    Press(const Press&) = delete;

    void Watch(engine::Button& button) { Watch(button.Clicked); }
    template <class... Args>
    void Watch(Event<Args...>& event) {
        watched += event.Subscribe([this](Args...) { pressed = true; });
    }

    explicit operator bool() const { return pressed; }
    bool Take() { return std::exchange(pressed, false); }

private:
    bool pressed = false;
    Subscriptions watched;
};

/// Forgets earlier presses, and waits for one of these.
template <class... Presses>
engine::Wait NextOf(Presses&... presses) {
    (presses.Take(), ...);
    return Until([&presses...] { return (static_cast<bool>(presses) || ...); });
}

}  // namespace game
