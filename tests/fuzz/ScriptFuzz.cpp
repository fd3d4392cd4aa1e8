/*
 * Replays text as one player's calls to the script and throws as soon as an answer breaks a rule.
 * PlayCalls runs each call against the save kept from earlier ones and hands the answer to Check
 * before it stores a new save. The fuzzer's entry point wraps the same function, and there an
 * uncaught exception ends the run as a finding.
 */
#include "fuzz/ScriptFuzz.h"

#include "base/JsonRecord.h"
#include "base/Text.h"
#include "server/progression/SceneStart.h"
#include "server/progression/Script.h"
#include "support/server/Must.h"

namespace test {
namespace {

constexpr int GrantedGems = 1000;
constexpr std::chrono::minutes Wait{40};

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

void Check(const core::ServerResponse& response, const server::ScriptOutcome& outcome, const core::Tables& tables) {
    Require((response.ok && !response.replay) || !outcome.state, "a refusal or a replay stores nothing");
    Require(response.ok == response.error.empty(), "a refusal says why");
    if (!response.state) return;
    const core::SaveData& save = *response.state;
    Require(AfterSceneStart(save, tables).Summary() == response.summary, "a scene start changes no summary");
    Require(save.purse.gold >= 0 && save.purse.gems >= 0, "the purse holds no debt");
    Require(save.ownedMembers.size() <= tables.partners.size(), "each species is owned once");
}

}  // namespace

int PlayCalls(std::string_view lines) {
    static const server::Script script = Must(server::Script::Load());
    // The fixed seed lets the same lines draw the same numbers each time.
    core::Random random(1);
    std::string stored;
    server::ScriptCall call = {
        .batchId = 1, .now = base::UnixEpoch + std::chrono::days(20'000), .grantedGems = GrantedGems};
    int accepted = 0;
    for (const std::string_view line : base::Split(lines, '\n')) {
        if (line == "wait") call.now += Wait;
        // The batch id is otherwise one more than the last: after batch 4 it is 5, so "again"
        // sends 4 once more and "older" sends 3.
        if (line == "again") call.batchId -= 1;
        if (line == "older") call.batchId -= 2;
        const std::size_t space = line.find(' ');
        // A line without a space makes no call, while "wait 5" would be an action named wait with
        // the payload 5.
        if (space == std::string_view::npos) continue;

        call.action = line.substr(0, space);
        call.payload = line.substr(space + 1);
        const server::ScriptOutcome outcome = Must(script.Run(stored, call, random));
        const auto response = Must(base::FromJsonText<core::ServerResponse>(outcome.answer));
        Check(response, outcome, script.Tables());
        if (outcome.state) stored = *outcome.state;
        call.batchId = response.lastBatch + 1;
        accepted += response.ok;
    }
    server::Script::Profile(stored, "player");
    return accepted;
}

}  // namespace test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::PlayCalls({reinterpret_cast<const char*>(data), size});
    return 0;
}
