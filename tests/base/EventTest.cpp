/*
 * Checks that an event copes with handlers that drop tokens, subscribe others or destroy it in
 * mid-raise.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

namespace base {

TEST(Event, HandlersMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    std::string calls;
    Subscription first, second, newcomer;
    first = event.Subscribe([&](int) {
        // The handler keeps using its captures after dropping its own token. Raise(1) skips both
        // second and newcomer, and Raise(2) reaches newcomer alone.
        first = {};
        second = {};
        newcomer = event.Subscribe([&](int value) { calls += std::to_string(value); });
        calls += "first ";
    });
    second = event.Subscribe([&](int) { calls += "second "; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "first 2");
}

TEST(Event, MayBeDestroyedByItsOwnHandlerAndOutlivedByItsToken) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    const Subscription token = event->Subscribe([&] {
        event.reset();
        ++calls;
    });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace base
