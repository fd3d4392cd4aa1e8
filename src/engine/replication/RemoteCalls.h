#pragma once

#include <functional>

#include "engine/replication/NetObject.h"

// The kinds of remote call. Each is a member of a `NetObject`, made with the method that receives it, and is sent by
// calling it. That does nothing on another player's object, or on one that is not spawned.
namespace engine {

/// A remote call, whatever its arguments.
class NetCall {
public:
    NetCall(const NetCall&) = delete;
    virtual ~NetCall() = default;

    /// Bytes that are not sound arguments run nothing.
    virtual void Receive(std::string_view arguments) const = 0;

protected:
    explicit NetCall(NetObject& object);

    void Send(ClientId to, net::Delivery delivery, const std::string& arguments) const;
    ClientId RoomOwner() const;
    bool AtRoomOwner() const;

private:
    NetObject& object;
    const std::uint8_t index;
};

template <class... Args>
class TypedCall : public NetCall {
public:
    template <std::derived_from<NetObject> Object, std::invocable<Object*, const Args&...> Method>
    TypedCall(Object* owner, Method method) : NetCall(*owner), receiver(std::bind_front(method, owner)) {}

protected:
    void Receive(std::string_view arguments) const override {
        if (const auto values = net::Unpack<std::tuple<Args...>>(arguments)) std::apply(receiver, *values);
    }

private:
    const std::function<void(const Args&...)> receiver;
};

template <net::Delivery How, class... Args>
struct Broadcast final : TypedCall<Args...> {
    using TypedCall<Args...>::TypedCall;
    void operator()(const Args&... args) const { this->Send(net::AllOthers, How, net::Pack(args...)); }
};

template <class... Args>
using ToOthers = Broadcast<net::Delivery::Reliable, Args...>;

/// Left out for a device that has fallen behind, but never out of order.
template <class... Args>
using ToOthersUnreliably = Broadcast<net::Delivery::Unreliable, Args...>;

/// To whoever owns the room when it is sent, this device included. It never runs on any other.
template <class... Args>
struct ToRoomOwner final : TypedCall<Args...> {
    using TypedCall<Args...>::TypedCall;
    void operator()(const Args&... args) const {
        this->Send(this->RoomOwner(), net::Delivery::Reliable, net::Pack(args...));
    }

private:
    void Receive(std::string_view arguments) const override {
        if (this->AtRoomOwner()) TypedCall<Args...>::Receive(arguments);
    }
};

/// Dropped when that client is not in the room.
template <class... Args>
struct ToClient final : TypedCall<Args...> {
    using TypedCall<Args...>::TypedCall;
    void operator()(ClientId to, const Args&... args) const {
        if (to != net::AllOthers) this->Send(to, net::Delivery::Reliable, net::Pack(args...));
    }
};

}  // namespace engine
