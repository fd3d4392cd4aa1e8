#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

/// Keeps a handler subscribed to an event for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        bool subscribed = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(slot, other.slot);
        return *this;
    }
    ~Subscription() {
        if (const auto live = slot.lock()) live->subscribed = false;
    }

private:
    std::weak_ptr<Slot> slot;
};

/// Several subscriptions that end together: `subscriptions += event.Subscribe(...)`, later `subscriptions = {}`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held.push_back(std::move(subscription)); }

private:
    std::vector<Subscription> held;
};

/// A list of handlers, called in the order they came. While it is raised, a handler may subscribe (the newcomer waits
/// for the next raise), unsubscribe anyone, or destroy the event itself.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) { return Subscription(Append(std::move(handler))); }

    /// Subscribes for the rest of the event's life, for a handler that uses nothing shorter-lived than the event.
    void Listen(Handler handler) { Append(std::move(handler)); }

    void Raise(Args... args) const {
        const auto raised = slots;
        if (!raised) return;
        for (const auto& slot : *raised) {
            if (slot->subscribed) slot->handler(args...);
        }
    }

    /// Drops every handler.
    void Clear() {
        if (!slots) return;
        for (const auto& slot : *slots) slot->subscribed = false;
        slots.reset();
    }

private:
    struct Slot : Subscription::Slot {
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // The list is replaced and never changed, so a raise in progress keeps walking the one it began with.
    std::shared_ptr<Slot> Append(Handler handler) {
        auto next = slots ? std::make_shared<Slots>(*slots) : std::make_shared<Slots>();
        std::erase_if(*next, [](const auto& slot) { return !slot->subscribed; });
        next->push_back(std::make_shared<Slot>(Subscription::Slot{}, std::move(handler)));
        slots = next;
        return next->back();
    }

    std::shared_ptr<const Slots> slots;
};

}  // namespace base
