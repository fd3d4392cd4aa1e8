#pragma once

#include "base/Event.h"
#include "engine/replication/NetObject.h"

namespace engine {

/// A replicated variable, whatever its type.
class NetVariable {
public:
    NetVariable(const NetVariable&) = delete;
    virtual ~NetVariable() = default;

    virtual std::string Packed() const = 0;
    /// Bytes that are no sound value change nothing.
    virtual void Receive(std::string_view bytes) = 0;

protected:
    explicit NetVariable(NetObject& object);

    bool Writable() const { return object.Spawned() && object.IsOwner(); }
    void Publish() const;

    NetObject& object;

private:
    const std::size_t index;
};

/// A value that its object's owner writes and everyone in the room reads, also those who come later.
template <class T>
class Replicated final : public NetVariable {
public:
    explicit Replicated(NetObject* owner, T initial = {}) : NetVariable(*owner), value(std::move(initial)) {}

    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    /// Sent when it differs. Nothing happens on another player's object.
    void Set(T next) {
        if (!Writable() || next == value) return;
        value = std::move(next);
        Publish();
    }

    /// With the old value and the new, on the other devices.
    base::Event<const T&, const T&> Changed;

private:
    std::string Packed() const override { return net::Pack(value); }

    void Receive(std::string_view bytes) override {
        auto next = net::Unpack<T>(bytes);
        if (!next || *next == value) return;
        const T old = std::exchange(value, std::move(*next));
        if (object.Spawned()) Changed.Raise(old, value);
    }

    T value;
};

}  // namespace engine
