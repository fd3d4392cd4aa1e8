#pragma once

#include "core/sync/ServerResponse.h"
#include "game/Prelude.h"

namespace game {

struct RankRow : core::RankEntry {
    bool isMe = false;
};

struct Ranking {
    std::vector<RankRow> Rows;
    /// The player's own rank and score, when they are on the board at all.
    std::optional<RankRow> Me;
};

/// A query that faults has a message for the player. A player whom the server does not know is not `found`.
using RankQuery = Task<Ranking>;
using ProfileQuery = Task<core::PublicProfile>;

/// Asks the server for its leaderboards and for other players' profiles.
struct OnlineBoards {
    static constexpr std::string_view BoardTamer = "tamer_level", BoardPower = "partner_power";

    static RankQuery FetchRank(std::string_view board, int limit);
    static ProfileQuery FetchProfile(std::string_view playerId);
};

}  // namespace game
