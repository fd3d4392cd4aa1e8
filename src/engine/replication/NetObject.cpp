/*
 * Numbers the variables and calls of a player's object in the order they are constructed, and
 * hands what they send to the session under those numbers.
 */
#include "engine/replication/NetSession.h"
#include "engine/replication/RemoteCalls.h"
#include "engine/replication/Replicated.h"

namespace engine {

bool NetObject::OwnsRoom() const {
    return session && session->RoomOwner() == client;
}

NetVariable::NetVariable(NetObject& object) : object(object), index(object.variables.size()) {
    object.variables.push_back(this);
}

// `session` is set here, since `Replicated::Set` publishes only on a spawned object.
void NetVariable::Publish() const {
    object.session->SendVariable(index, Packed());
}

NetCall::NetCall(NetObject& object) : object(object), index(static_cast<std::uint8_t>(object.calls.size())) {
    object.calls.push_back(this);
}

void NetCall::Send(ClientId to, net::Delivery delivery, const std::string& arguments) const {
    // The number goes ahead of the arguments as one byte, which `NetSession::ReceiveCall` takes
    // off again.
    if (object.Spawned() && object.IsOwner()) object.session->SendCall({to, delivery, {net::Pack(index) + arguments}});
}

ClientId NetCall::RoomOwner() const {
    return object.session ? object.session->RoomOwner() : net::Nobody;
}

bool NetCall::AtRoomOwner() const {
    return object.session && object.session->IsRoomOwner();
}

}  // namespace engine
