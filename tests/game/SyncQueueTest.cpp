/*
 * Checks the order in which queued events and requests go out and how they are cut into batches.
 * Plain events travel together under one action, with kills moved ahead where that is allowed. A
 * claim, a capture and the other requests each take a batch of their own.
 */
#include "game/account/SyncQueue.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Kind = SyncQueue::Kind;

// The type goes in unescaped, so it must be a plain word.
std::string EventJson(std::string_view type) {
    return R"({"t":")" + std::string(type) + R"("})";
}

}  // namespace

TEST(SyncQueue, KillsGoBeforeTheirCoinsButNeverBeforeAChangeOfTheTeam) {
    SyncQueue queue;
    for (const std::string type : {"gold", "kill", "box", "loot", "kill"})
        queue.Add({SyncQueue::Kind::Event, R"({"t":")" + type + R"("})"});
    // The first kill passes gold and the second passes loot, but the second stays behind box,
    // which it may not cross.
    EXPECT_EQ(queue.TakeBatch().payload,
              R"({"events":[{"t":"kill"},{"t":"gold"},{"t":"box"},{"t":"kill"},{"t":"loot"}]})");
}

TEST(SyncQueue, ABatchHoldsAtMostFortyEventsAndARequestGoesAloneInItsTurn) {
    SyncQueue queue;
    // Kills fall on i = 8, 17, 26, 35 and 44. The last is beyond the first forty added and yet
    // leads the first batch, so kills are moved before the batch is cut, and five golds remain.
    for (int i = 0; i < 45; ++i) queue.Add({Kind::Event, EventJson(i % 9 == 8 ? "kill" : "gold")});
    const SyncQueue::Batch first = queue.TakeBatch();
    EXPECT_EQ(first.action, "events");
    ASSERT_EQ(first.items.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(first.items[i].json, EventJson(i < 5 ? "kill" : "gold")) << i;
    EXPECT_EQ(queue.TakeBatch().items.size(), 5u);
    EXPECT_TRUE(queue.Empty());

    for (const std::string type : {"gold", "kill", "use"}) queue.Add({Kind::Event, EventJson(type)});
    queue.Add({Kind::Claim, EventJson("quest_claim")});
    // This kill must wait behind the claim, although both are sent as events.
    queue.Add({Kind::Event, EventJson("kill")});
    queue.Add({Kind::Capture, R"({"memberId":"a"})"});
    queue.Add({Kind::Gacha, R"({"banner":"b","count":1})"});
    queue.Add({Kind::NewCharacter, R"({"gender":"male","name":""})"});
    struct Sent {
        std::string_view action, payload;
    };
    constexpr Sent Calls[] = {
        {"events", R"({"events":[{"t":"kill"},{"t":"gold"},{"t":"use"}]})"},
        {"events", R"({"events":[{"t":"quest_claim"}]})"},
        {"events", R"({"events":[{"t":"kill"}]})"},
        {"capture", R"({"memberId":"a"})"},
        {"gacha", R"({"banner":"b","count":1})"},
        {"newCharacter", R"({"gender":"male","name":""})"},
    };
    for (const Sent& call : Calls) {
        const SyncQueue::Batch batch = queue.TakeBatch();
        EXPECT_EQ(batch.action, call.action);
        EXPECT_EQ(batch.payload, call.payload);
    }
    EXPECT_TRUE(queue.Empty());
}

}  // namespace game
