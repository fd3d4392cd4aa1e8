#pragma once

#include "core/sync/ServerResponse.h"
#include "server/progression/Pace.h"
#include "server/progression/Spoils.h"
#include "server/progression/Whereabouts.h"
#include "server/progression/WildStock.h"

namespace server {

/// What the server decided on a batch, kept to answer the same when the batch comes again.
struct Verdict {
    bool captured = false;
    std::optional<core::GachaResult> gacha;
    std::vector<std::string> hatched;
    std::vector<core::ServerRejection> rejected;

    RECORD_FIELDS(captured, gacha, hatched, rejected)
};

/// Everything that the script stores for one player.
struct PlayerState {
    std::string session;  // Of the game that loaded last; any other has been signed out.
    std::int64_t lastBatch = 0;
    Verdict verdict;
    Spoils spoils;
    Whereabouts whereabouts;
    WildStock wilds;
    Pace kills;
    Pace captures;
    Pace skills;
    Pace bossWins;
    std::optional<core::SaveData> save;

    RECORD_FIELDS(session, lastBatch, verdict, spoils, whereabouts, wilds, kills, captures, skills, bossWins, save)
};

}  // namespace server
