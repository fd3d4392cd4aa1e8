#pragma once

#include <optional>

#include "core/gacha/GachaResult.h"
#include "core/save/SaveData.h"

namespace core {

/// An event that the server refused: its type, and the reason.
struct ServerRejection {
    std::string t;
    std::string why;

    RECORD_FIELDS(t, why)
};

struct RankEntry {
    int rank = 0;
    std::string playerId;
    std::string name;
    std::int64_t score = 0;
    int level = 0;
    std::string gender;

    RECORD_FIELDS(rank, playerId, name, score, level, gender)
};

struct RankMe {
    bool found = false;
    int rank = 0;
    std::int64_t score = 0;

    RECORD_FIELDS(found, rank, score)
};

struct ProfilePartnerDto {
    std::string id;
    int level = 0;
    int bond = 0;
    int stage = 0;

    RECORD_FIELDS(id, level, bond, stage)
};

struct PublicProfile {
    bool found = false;
    std::string playerId;
    std::string name;
    std::string gender;
    int tamerLevel = 0;
    int partnerCount = 0;
    int eggCount = 0;
    std::vector<ProfilePartnerDto> partners;

    RECORD_FIELDS(found, playerId, name, gender, tamerLevel, partnerCount, eggCount, partners)
};

/// The game server's answer to any action.
struct ServerResponse {
    bool ok = false;
    bool exists = false;  // The server holds a record for this account.
    bool replay = false;  // The batch had been applied before.
    bool captured = false;
    std::string error;
    bool elsewhere = false;  // The account has signed in on another device.
    std::string summary;
    std::int64_t lastBatch = 0;
    std::vector<std::string> hatched;
    std::vector<ServerRejection> rejected;
    std::vector<RankEntry> entries;
    std::optional<RankMe> me;
    std::optional<PublicProfile> profile;
    std::optional<GachaResult> gacha;
    std::optional<SaveData> state;

    RECORD_FIELDS(ok, exists, replay, captured, error, elsewhere, summary, lastBatch, hatched, rejected, entries, me,
                  profile, gacha, state)
};

}  // namespace core
