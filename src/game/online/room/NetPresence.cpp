/*
 * Answers questions about the current room from two sources: the list of registered players, and
 * the persistent runner that holds the session. Until Boot has made the runner, the queries answer
 * as they do outside a room.
 */
#include "game/online/room/NetPresence.h"

#include "base/Lists.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresenceRunner.h"
#include "game/online/room/RoomNames.h"

namespace game {

Ref<NetPresence::Runner> NetPresence::runner;

void NetPresence::ResetStatics() {
    players.clear();
}

void NetPresence::Boot() {
    runner = CreatePersistent<Runner>("~NetPresence");
}

void NetPresence::Register(NetTamer& player) {
    if (!base::Contains(players, &player)) players.push_back(&player);
}

NetTamer* NetPresence::Me() {
    const auto own = std::ranges::find_if(players, &NetTamer::IsOwner);
    return own == players.end() ? nullptr : *own;
}

NetTamer* NetPresence::PlayerOf(ClientId client) {
    const auto found = std::ranges::find(players, client, &NetTamer::OwnerClient);
    return found == players.end() ? nullptr : *found;
}

int NetPresence::OthersHere() {
    return static_cast<int>(std::ranges::count(players, false, &NetTamer::IsOwner));
}

bool NetPresence::Connected() {
    return runner && runner->Session;
}

bool NetPresence::Joining() {
    // Stays true while a failed join waits for its next try, since the wanted map remains set.
    return !Connected() && !MapKey().empty();
}

int NetPresence::PlayersHere() {
    return Connected() ? runner->Session->PlayerCount() : 0;
}

std::string NetPresence::Room() {
    return Connected() ? runner->Session->id : "";
}

std::string NetPresence::MapKey() {
    return runner ? runner->Wanted : "";
}

bool NetPresence::Shared() {
    return Connected() && Me() && runner->sessionMap == RoomNames::KeyOfActiveScene();
}

bool NetPresence::Authority() {
    // Shared has already found Me() to be non-null, and the short circuit skips the call when
    // nothing is shared.
    return !Shared() || Me()->OwnsRoom();
}

}  // namespace game
