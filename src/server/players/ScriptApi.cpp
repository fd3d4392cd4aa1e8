/*
 * Takes the calls on the script's route, checks their arguments and sends each one of two ways.
 * Leaderboards, profiles and reports are answered here directly; any other action goes to Play,
 * which repeats TryToPlay until a try is not overtaken. A try reads the record with its revision,
 * runs the script and writes the new state, standing and taken grants together. Between calls the
 * players' state lives in the database, and only the count of reports is kept in this object.
 */
#include "server/players/ScriptApi.h"

#include "base/JsonRecord.h"
#include "net/Protocol.h"
#include "server/players/Grants.h"
#include "server/players/Rankings.h"
#include "server/players/Records.h"
#include "server/players/Reports.h"

namespace server {
namespace {

using namespace net::ErrorCodes;

constexpr std::string_view ScriptName = "tirvast";
constexpr std::size_t MostNameBytes = 64;
constexpr std::size_t MostPayloadBytes = 256 * 1024;
constexpr int ReportsPerMinute = 4;
constexpr int MostTries = 8;

/// A refusal is an answer like any other, which the game does not try again. The server's own trouble stays an error.
base::Result<Response> Verdict(const base::Result<base::Json>& answer) {
    if (answer) return JsonResponse(*answer);
    // The empty code is what tells the server's own trouble from a refusal.
    if (answer.error().code.empty()) return base::Fail(answer);
    return JsonResponse({{"ok", false}, {"error", answer.error().message}});
}

}  // namespace

// The limiter takes its clock from this->environment because the parameter has been moved from by
// then. That relies on environment being declared before reports.
ScriptApi::ScriptApi(Database& database, Script script, Environment environment, Takeover tookOver)
    : database(database),
      script(std::move(script)),
      environment(std::move(environment)),
      reports(ReportsPerMinute, std::chrono::minutes(1), this->environment.clock),
      tookOver(std::move(tookOver)) {}

void ScriptApi::AddRoutes(Router& router, AccountStore& accounts) {
    router.Post(fmt::format("{}{}", net::Routes::Scripts, ScriptName),
                ForPlayer(accounts, std::bind_front(&ScriptApi::Answer, this)));
}

base::Result<Response> ScriptApi::Answer(PlayerCall& call) {
    static const std::map<std::string_view, decltype(&ScriptApi::Report)> ownActions{
        {"leaderboard", &ScriptApi::Leaderboard},
        {"profile", &ScriptApi::Profile},
        {"report", &ScriptApi::Report},
    };

    const std::string action = call.arguments.Text("action", MostNameBytes);
    const std::string payloadText = call.arguments.Text("payload", MostPayloadBytes);
    const std::int64_t batchId = call.arguments.Integer("batchId");
    if (const auto checked = call.arguments.Checked(); !checked) return base::Fail(checked);

    auto payload = Arguments::Parse(payloadText);
    // A payload that cannot be parsed is answered here, before Play, which is handed the text
    // itself.
    if (!payload) return Verdict(base::Fail(payload));
    const auto own = ownActions.find(action);
    if (own != ownActions.end()) return Verdict(std::invoke(own->second, this, call.playerId, *payload));
    return Play(call.playerId, {.action = action, .payload = payloadText, .batchId = batchId});
}

/// Two calls of one player may run at once, even in two processes. The first to store its state wins, and the other
/// runs again on that state: so a player's calls take effect one after another.
base::Result<Response> ScriptApi::Play(const std::string& playerId, const ScriptCall& call) {
    for (int tries = 0; tries < MostTries; ++tries) {
        auto answer = TryToPlay(playerId, call);
        if (!answer) return base::Fail("Player {}: {}", playerId, answer.error().message);
        if (*answer) return Response{.body = std::move(**answer)};
    }
    // This refusal does not pass through Verdict, so it stays an error instead of becoming an
    // answer with "ok" false.
    return Refuse(RateLimited, "Too many calls at once");
}

/// No answer when another call overtook this one.
base::Result<std::optional<std::string>> ScriptApi::TryToPlay(const std::string& playerId, ScriptCall call) {
    // Replace checks this revision at the end, so the state and its revision must come from the
    // same read.
    const auto stored = Records::Read(database, playerId);
    if (!stored) return base::Fail(stored);
    call.now = environment.clock();
    // Read anew on each try. A grant given after this read is not in the take list and waits for
    // the next load.
    const auto grants = call.action == "load" ? Grants::WaitingFor(database, playerId, call.now) : Grants::Waiting();
    if (!grants) return base::Fail(grants);
    call.grantedGems = grants->gems;

    core::Random random(environment.seed());
    auto outcome = script.Run(stored->state, call, random);
    if (!outcome) return base::Fail(outcome);
    // Without a new state there is nothing to store, and the answer goes out with no write.
    if (!outcome->state) return std::move(outcome->answer);

    std::vector<Statement> statements;
    // All of these go into one Write. Were the grants marked apart from the record, a failure
    // between the two could lose the gems or pay them twice.
    statements.push_back(Records::Replace(playerId, stored->revision, std::move(*outcome->state)));
    if (outcome->standing)
        std::ranges::move(Rankings::Place(playerId, *outcome->standing), std::back_inserter(statements));
    if (outcome->grantTaken) std::ranges::copy(grants->take, std::back_inserter(statements));
    const auto written = database.Write(statements);
    if (!written) return base::Fail(written);
    if (*written == Written::Dropped) return std::nullopt;
    // Told only once the write has been kept, since a dropped try has taken nothing over and will
    // run again.
    if (outcome->sessionMoved) tookOver(playerId);
    return std::move(outcome->answer);
}

base::Result<base::Json> ScriptApi::Leaderboard(const std::string& playerId, Arguments& payload) {
    const std::string board = payload.Text("board", MostNameBytes);
    const std::int64_t limit = payload.Integer("limit");
    const auto page = base::IfOk(payload.Checked(), [&] { return Rankings::Top(database, board, limit, playerId); });
    if (!page) return base::Fail(page);
    return base::Json{{"ok", true}, {"entries", base::ToJson(page->entries)}, {"me", base::ToJson(page->me)}};
}

base::Result<base::Json> ScriptApi::Profile(const std::string&, Arguments& payload) {
    const std::string wanted = payload.Text("playerId", MostNameBytes);
    // This is the record of the player asked about, not the caller's. An id with no record gives
    // an empty state and no error, and that goes to Script::Profile as it is.
    const auto stored = base::IfOk(payload.Checked(), [&] { return Records::Read(database, wanted); });
    if (!stored) return base::Fail(stored);
    return base::Json{{"ok", true}, {"profile", base::ToJson(Script::Profile(stored->state, wanted))}};
}

base::Result<base::Json> ScriptApi::Report(const std::string& playerId, Arguments& payload) {
    // The allowance is spent before the payload is checked, so a malformed report counts towards
    // the limit too.
    if (!reports.Allow(playerId)) return Refuse(RateLimited, "Too many reports. Try again in a minute");
    return base::IfOk(Reports::File(database, playerId, payload, environment.clock()),
                      [] { return base::Json{{"ok", true}}; });
}

}  // namespace server
