#pragma once

#include "game/Prelude.h"

namespace game {

/// The player's party. No server knows of it: its members publish the same id.
struct SocialParty {
    /// Empty outside a party.
    static const std::string& PartyId();
    static bool InParty() { return !PartyId().empty(); }
    static bool IsMine(std::string_view partyId) { return InParty() && partyId == PartyId(); }

    static inline Event<> Changed;
};

}  // namespace game
