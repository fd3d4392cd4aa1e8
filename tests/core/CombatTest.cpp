/*
 * Checks the combat and party rules: damage, the SP meter, timed statuses, capture odds and
 * swapping members. Time is passed in as plain numbers, so cooldowns and durations are tested
 * without waiting.
 */
#include <gmock/gmock.h>

#include "core/combat/DamageMath.h"
#include "core/combat/SpMeter.h"
#include "core/combat/TamerSupportRules.h"
#include "core/party/CaptureRules.h"
#include "core/party/PartyRoster.h"

namespace core {
namespace {

using testing::Pair;

TEST(DamageMath, VariesRoundsAndNeverDealsLessThanOne) {
    EXPECT_EQ(DamageMath::Compute(100, -5, 1, 1, -1), 95);
    EXPECT_EQ(DamageMath::Compute(100, 0, 1, 1, 2), 105);
    EXPECT_EQ(DamageMath::Compute(5, 100, 1, 1, 0.5), 3);
    // A weak hit is lifted to 1, but zero attack or a NaN factor gives 0.
    EXPECT_EQ(DamageMath::Compute(1, 1000, 0.1, 1, 0), 1);
    EXPECT_EQ(DamageMath::Compute(0, 0, 1, 1, 0.5), 0);
    EXPECT_EQ(DamageMath::Compute(9, 0, std::nan(""), 1, 0.5), 0);
}

TEST(SpMeter, SpendsWithinItsToleranceAndRefills) {
    SpMeter meter(10, 3);
    EXPECT_FALSE(meter.TrySpend(10.1));
    // The overdraft lies within the tolerance, and the meter must land on exactly 0, not just
    // below it.
    EXPECT_TRUE(meter.TrySpend(10 + 1e-10));
    EXPECT_EQ(meter.Current(), 0);
    meter.Tick(2);
    // Two seconds at 3 a second give 6 of 10. Nine more would give 33, which is capped at 10.
    EXPECT_EQ(meter.Normalized(), 0.6);
    meter.Tick(9);
    EXPECT_EQ(meter.Current(), 10);
    EXPECT_EQ(SpMeter(-5, -1).Normalized(), 0);
}

TEST(StatusSet, KindsMultiplyButDoNotStack) {
    StatusSet set;
    set.Apply(TamerSupportRules::Cheer, 0);
    set.Apply(TamerSupportRules::Hex, 0);
    // The second Cheer restarts the duration from 5 and leaves one entry, so attack is multiplied
    // by 1.3 once.
    set.Apply(TamerSupportRules::Cheer, 5);
    EXPECT_EQ(set.Remaining(StatusKind::Cheer, 5), 12);
    EXPECT_DOUBLE_EQ(set.AttackMultiplier(9), 1.3 * 0.75);
    EXPECT_EQ(set.SpeedMultiplier(10), 1.15);
    EXPECT_EQ(set.Count(), 2);
    // Hex has run out by 10 but is counted until Prune removes it.
    EXPECT_TRUE(set.Prune(10));
    EXPECT_EQ(set.Count(), 1);
}

TEST(CaptureRules, FavourWeakAndLowMonsters) {
    EXPECT_FLOAT_EQ(CaptureRules::Chance(1, 1, 50), 0.15f);
    EXPECT_NEAR(CaptureRules::Chance(0.5f, 10, 10), 0.4765, 1e-4);
    EXPECT_FLOAT_EQ(CaptureRules::Chance(-1, 12, 10), 0.8f);
    // Even at no health, a monster twenty levels higher keeps the chance down at 0.05.
    EXPECT_FLOAT_EQ(CaptureRules::Chance(0, 30, 10), 0.05f);
}

TEST(PartyRoster, SwapsOnCooldownAndFaintsRoundTheRing) {
    PartyRoster roster(2);
    std::vector<std::pair<int, int>> swaps;
    roster.Swapped.Listen([&](int from, int to) { swaps.emplace_back(from, to); });
    for (const int slot : {2, 10, 11}) roster.SetMember(slot, "member");

    EXPECT_TRUE(roster.SummonFirstAvailable());
    // Slot 3 is empty. Slot 2 is refused below because 1.9 falls within the cooldown of 2 begun by
    // the swap at 0.
    EXPECT_FALSE(roster.TrySwap(3, 0));
    EXPECT_TRUE(roster.TrySwap(10, 0));
    EXPECT_FALSE(roster.TrySwap(2, 1.9));
    // Fainting ignores the cooldown and looks onward round the ring, from 10 to 11 and then past
    // the end to 2.
    EXPECT_TRUE(roster.FaintActive() && roster.FaintActive());
    // With nobody left this returns false, yet it still reports the swap from 2 to -1. Revive then
    // summons nobody by itself.
    EXPECT_FALSE(roster.FaintActive());
    roster.Revive(11);
    EXPECT_EQ(roster.ActiveIndex(), -1);
    EXPECT_THAT(swaps, testing::ElementsAre(Pair(-1, 2), Pair(2, 10), Pair(10, 11), Pair(11, 2), Pair(2, -1)));
    EXPECT_EQ(roster.GetMemberId(12), "");
    EXPECT_THROW(roster.SetMember(12, "member"), std::out_of_range);
}

}  // namespace
}  // namespace core
