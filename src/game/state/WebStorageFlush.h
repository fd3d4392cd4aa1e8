#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps a web build's preferences saved, since a page is closed without warning.
class WebStorageFlush final : public Component {
public:
    static void Boot();
    static void FlushNow();

    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr double IntervalSeconds = 8;

    double next = 0;
    Subscriptions subscriptions;
};

}  // namespace game
