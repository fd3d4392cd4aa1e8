#pragma once

#include <map>

#include "game/Prelude.h"

namespace game {

class NetTamer;

/// The player's party. No server knows of it: its members publish the same id, and each keeps a list of the others.
struct SocialParty {
    static constexpr int MaxMembers = 4;

    /// Empty outside a party.
    static const std::string& PartyId();
    static bool InParty() { return !PartyId().empty(); }
    static bool IsMine(std::string_view partyId) { return InParty() && partyId == PartyId(); }
    /// The names of the others by their player ids, wherever they are.
    static const std::map<std::string, std::string>& Members();
    /// With the player; 0 outside a party.
    static int Count() { return InParty() ? static_cast<int>(Members().size()) + 1 : 0; }

    /// Everyone else in the room, member or not.
    static std::vector<NetTamer*> Others();
    /// Null for a player who is not among them.
    static NetTamer* Here(std::string_view playerId);

    static void Invite(const NetTamer& target);
    static void OnInvite(NetTamer& from, std::string partyId, int count);
    static void OnReply(const NetTamer& from, bool accept);
    static void Leave();
    static void ForgetMember(const std::string& id);
    /// A player whose game went away from the room without leaving it.
    static void Vanished(const std::string& id);
    /// Once a second: keeps the list in step with the ids that those in the room publish.
    static void Refresh();

    static inline Event<> Changed;
};

}  // namespace game
