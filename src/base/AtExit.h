#pragma once

#include <utility>

namespace base {

/// Runs an action when its scope is left, however that happens: in a routine, also when the routine is stopped.
template <class Action>
class AtExit {
public:
    explicit AtExit(Action action) : action(std::move(action)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { action(); }

private:
    Action action;
};

}  // namespace base
