/*
 * Notes in a player's stored state that they entered a dungeon: it reads the record, changes the
 * whereabouts and writes the whole back under the revision it read. A dropped write starts over
 * from a fresh read, up to MostTries times.
 */
#include "server/players/Sightings.h"

#include "base/JsonRecord.h"
#include "core/TirvastInfo.h"
#include "server/players/Records.h"
#include "server/progression/PlayerState.h"

namespace server::Sightings {
namespace {

/// Calls of the same player that store at the same moment take turns; one of them gives up after this many.
constexpr int MostTries = 8;

}  // namespace

bool IsDungeonRoom(std::string_view roomId) {
    return roomId.contains(fmt::format("-{}", core::TirvastInfo::DungeonRoomKey));
}

base::Result<> EnteredDungeon(Database& database, const std::string& playerId, std::string_view roomId,
                              base::Ticks now) {
    for (int tries = 0; tries < MostTries; ++tries) {
        const auto stored = Records::Read(database, playerId);
        if (!stored) return base::Fail(stored);
        // An empty state means nothing has been stored yet, which counts as success and must not
        // reach the parser.
        if (stored->state.empty()) return {};
        auto state = base::FromJsonText<PlayerState>(stored->state);
        if (!state) return base::Fail("a stored player cannot be read: {}", state.error().message);
        if (!state->save) return {};

        state->whereabouts.EnterDungeon(roomId, now);
        std::string text = base::ToJsonText(*state);
        // An entry that changes nothing is not written, so the revision stays and no call of the
        // player's is overtaken for it.
        if (text == stored->state) return {};
        const auto written = database.Write({Records::Replace(playerId, stored->revision, std::move(text))});
        if (!written) return base::Fail(written);
        if (*written != Written::Dropped) return {};
    }
    return base::Fail("the record of player {} kept changing", playerId);
}

}  // namespace server::Sightings
