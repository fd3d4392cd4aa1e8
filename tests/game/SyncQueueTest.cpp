#include "game/account/SyncQueue.h"

#include <gtest/gtest.h>

namespace game {

TEST(SyncQueue, KillsGoBeforeTheirCoinsButNeverBeforeAChangeOfTheTeam) {
    SyncQueue queue;
    for (const std::string type : {"gold", "kill", "box", "loot", "kill"})
        queue.Add({SyncQueue::Kind::Event, R"({"t":")" + type + R"("})"});
    EXPECT_EQ(queue.TakeBatch().payload,
              R"({"events":[{"t":"kill"},{"t":"gold"},{"t":"box"},{"t":"kill"},{"t":"loot"}]})");
}

}  // namespace game
