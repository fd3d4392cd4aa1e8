#pragma once

#include "server/service/ServiceTest.h"

namespace test {

/// Pulls the gacha once with each batch, so that the record's count of pulls tells how many were applied.
struct Puller {
    /// Until the server is gone. A batch that got no answer is sent again under its id, as the game does.
    void PullAway() {
        while (Pull() && !testing::Test::HasFailure()) {
        }
    }

    /// False without an answer.
    bool Pull() {
        auto answer = player.TryCall("gacha", {{"banner", "dreamy"}, {"count", 1}}, answered + 2);
        if (!answer) return false;
        EXPECT_EQ((*answer)["ok"], true) << *answer;
        EXPECT_EQ((*answer)["state"]["gachaPity"][0]["pulls"], ++answered);
        return true;
    }

    HttpPlayer player;
    int answered = 0;
};

}  // namespace test
