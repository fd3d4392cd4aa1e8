/*
 * Checks which of two saves wins, using saves that differ only in their last-seen time and tamer
 * level.
 */
#include "game/account/SaveSync.h"

#include <gtest/gtest.h>

#include "base/Ticks.h"

namespace game {
namespace {

core::SaveData Seen(double seconds, int tamerLevel) {
    core::SaveData save;
    save.lastSeenUtcTicks = base::Ticks(std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000))).count();
    save.tamer.level = tamerLevel;
    return save;
}

TEST(SaveSync, ARecordSeenMoreThanTwoSecondsLaterIsNewerAndOtherwiseTheHigherTamer) {
    struct Case {
        double aSeconds;
        int aLevel;
        double bSeconds;
        int bLevel;
        bool aNewer;
    };
    // 102 against 100 is exactly 2 s and still a tie, so level 40 beats level 1; at 102.5 the time
    // decides instead. Equal records give false, so neither is newer.
    constexpr Case Cases[] = {
        {101, 12, 100, 11, true},  {100, 12, 101, 11, true}, {101, 11, 100, 12, false}, {102, 1, 100, 40, false},
        {102.5, 1, 100, 40, true}, {100, 40, 103, 1, false}, {100, 11, 100, 11, false},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(SaveSync::IsNewer(Seen(c.aSeconds, c.aLevel), Seen(c.bSeconds, c.bLevel)), c.aNewer)
            << c.aSeconds << " L" << c.aLevel << " against " << c.bSeconds << " L" << c.bLevel;
    }
}

}  // namespace
}  // namespace game
