#pragma once

#include <functional>

#include "base/Event.h"
#include "engine/input/Key.h"

namespace engine {

/// A keyboard shortcut: while enabled, it calls its handler at the start of each frame in which its game key goes down.
class ButtonAction {
public:
    ButtonAction(Key key, std::function<void()> handler) : key(key), handler(std::move(handler)) {}

    void Enable();
    void Disable() { listening = {}; }

private:
    Key key;
    std::function<void()> handler;
    base::Subscription listening;
};

}  // namespace engine
