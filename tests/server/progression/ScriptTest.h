#pragma once

#include <gmock/gmock.h>

#include "base/JsonRecord.h"
#include "server/progression/PlayerState.h"
#include "server/progression/SceneStart.h"
#include "server/progression/Script.h"
#include "support/server/Must.h"

namespace test {

using namespace std::chrono_literals;
using base::Json;

/// One player and the script, with no server between them. Every answer's record must survive a scene start unchanged.
class ScriptTest : public testing::Test {
protected:
    core::ServerResponse Call(std::string_view action, Json payload, std::int64_t batchId, int grantedGems = 0) {
        if (!payload.contains("_sid")) payload["_sid"] = "phone";
        outcome = Must(script.Run(stored, {action, base::JsonText(payload), batchId, now, grantedGems}, random));
        if (outcome.state) stored = *outcome.state;

        auto response = Must(base::FromJsonText<core::ServerResponse>(outcome.answer));
        EXPECT_TRUE(response.ok || (!outcome.state && !response.error.empty()));
        lastBatch = response.lastBatch;
        if (response.state) {
            save = *response.state;
            EXPECT_EQ(AfterSceneStart(save, script.Tables()).Summary(), response.summary);
        }
        return response;
    }

    core::ServerResponse Next(std::string_view action, Json payload) {
        return Call(action, std::move(payload), lastBatch + 1);
    }

    /// Sends events, written as JSON with commas between, and gives the reasons for those that were rejected.
    std::string Send(std::string_view events) {
        const auto response = Next("events", {{"events", Json::parse(fmt::format("[{}]", events))}});
        std::string reasons = response.error;
        for (const auto& [t, why] : response.rejected) reasons += (reasons.empty() ? "" : "; ") + why;
        return reasons;
    }

    /// A male tamer just out of the opening story, with Embit.
    void Begin() {
        Next("newCharacter", {{"gender", "male"}, {"name", "Arun"}});
        ASSERT_EQ(Send(R"({"t":"first","memberId":"embit"},{"t":"prefs","prologueDone":true})"), "");
    }

    void Change(const std::function<void(core::SaveData&)>& change) {
        ChangeState([&](server::PlayerState& state) { change(*state.save); });
    }

    /// As the server does when it sees the player's live connection join a dungeon's room.
    void EnterDungeon(std::string_view room = "tirvast-1_0-rift-solo-1") {
        ChangeState([&](server::PlayerState& state) { state.whereabouts.EnterDungeon(room, now); });
    }

    void ChangeState(const std::function<void(server::PlayerState&)>& change) {
        auto state = Must(base::FromJsonText<server::PlayerState>(stored));
        change(state);
        stored = base::ToJsonText(state);
        Call("load", {}, 0);
    }

    int Held(std::string_view id) { return core::Inventory(save.items).Count(id); }

    /// -1 for a quest that is not open.
    int Progress(std::string_view id) {
        const core::QuestProgress* entry = base::Find(save.quests, id, &core::QuestProgress::id);
        return entry ? entry->progress : -1;
    }

    const server::Script script = Must(server::Script::Load());
    core::Random random{1};
    base::Ticks now = base::UnixEpoch + std::chrono::days(20'000);
    std::string stored;
    std::int64_t lastBatch = 0;
    server::ScriptOutcome outcome;
    core::SaveData save;  // From the latest answer.
};

}  // namespace test
