/*
 * Fetches leaderboards and profiles through `Ask`, which turns being offline, a failed call and a
 * server's refusal into one kind of fault with a text for the player. `ReadRanking` then marks the
 * player's own rows.
 */
#include "game/account/OnlineBoards.h"

#include "game/account/CloudSync.h"
#include "game/account/ServerApi.h"
#include "game/account/ServerSync.h"

namespace game {
namespace {

using core::ServerResponse;

/// A refusal is a fault too.
Task<ServerResponse> Ask(std::string action, std::string payload) {
    if (!ServerSync::Active) co_return base::Fail("{}", Loc::T("ออฟไลน์", "Offline"));
    const auto answer = co_await ServerApi::CallAsync(std::move(action), std::move(payload));
    if (answer && answer->ok) co_return answer;
    const std::string& reason = answer ? answer->error : answer.error().message;
    // The reason goes in as an argument, not as the format, so braces in a server's text do no
    // harm.
    co_return base::Fail("{}", reason.empty() ? Loc::T("ไม่ทราบสาเหตุ", "Unknown error") : reason);
}

RankQuery ReadRanking(Task<ServerResponse> call, std::string myId) {
    const auto answer = co_await call;
    if (!answer) co_return base::Fail(answer);

    Ranking ranking;
    for (const core::RankEntry& entry : answer->entries) ranking.Rows.push_back({entry, entry.playerId == myId});
    // The player's own standing comes separately, so it is there even when they are not among the
    // fetched rows. Only rank, score and id are filled in.
    if (const auto& me = answer->me; me && me->found) {
        RankRow& row = ranking.Me.emplace();
        row.rank = me->rank;
        row.score = me->score;
        row.playerId = myId;
        row.isMe = true;
    }
    co_return ranking;
}

}  // namespace

RankQuery OnlineBoards::FetchRank(std::string_view board, int limit) {
    // Doubled braces give literal ones. The format has no quotation marks around the board, so
    // `Quote` has to supply them.
    const std::string payload = fmt::format(R"({{"board":{},"limit":{}}})", ServerSync::Quote(board), limit);
    return ReadRanking(Ask("leaderboard", payload), CloudSync::PlayerId());
}

ProfileQuery OnlineBoards::FetchProfile(std::string_view playerId) {
    const auto answer = co_await Ask("profile", fmt::format(R"({{"playerId":{}}})", ServerSync::Quote(playerId)));
    if (!answer) co_return base::Fail(answer);
    // An answer without a profile becomes a default one, not a fault.
    co_return answer->profile.value_or(core::PublicProfile());
}

}  // namespace game
