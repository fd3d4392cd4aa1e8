/*
 * Checks how eggs wait for a nest, hatch and give back their monsters. Hatchery assigns nests and
 * keeps the hatching times, and EggCare applies it to a SaveData whose egg records it shares. An
 * egg's clock starts when it gets a nest, so freeing or adding a nest can set a waiting egg going.
 * The current time is passed into the calls, counted from Start.
 */
#include <gmock/gmock.h>

#include "core/eggs/EggCare.h"
#include "core/eggs/HatchRules.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using enum FormStage;

constexpr base::Ticks Start = base::UnixEpoch;

TEST(HatchRules, BondShortensTheWait) {
    // A bond of -1 gives the same 30 minutes as a bond of 0.
    EXPECT_EQ(HatchRules::HatchDuration(Sprout, false, -1), 30min);
    EXPECT_EQ(HatchRules::HatchDuration(Bloom, false, 5), 20min);
    EXPECT_EQ(HatchRules::HatchDuration(Ascended, false, 99), 480min);
    EXPECT_EQ(HatchRules::HatchDuration(Apex, true, 5), 1080min);
    EXPECT_EQ(HatchRules::HatchFee(0), 120);
}

TEST(Hatchery, AnEggsTimeStartsWhenItGetsANest) {
    Hatchery hatchery(2);
    const Egg first = *hatchery.LayEgg("a", Sprout, false, 0, Start);
    const Egg captured = *hatchery.LayCapturedEgg("b", Start, 0);
    // Both nests are taken, so this egg has no clock yet: it still shows its full 30 minutes at
    // minute 29 and cannot be hatched instantly.
    const Egg waiting = *hatchery.LayEgg("c", Sprout, false, 0, Start + 2min);
    EXPECT_EQ(hatchery.LayEgg("a", Sprout, false, 0, Start).error().message, "a is already an egg");
    EXPECT_FALSE(hatchery.LayCapturedEgg("", Start, 1));
    EXPECT_EQ(Hatchery::Remaining(waiting, Start + 29min), 30min);
    EXPECT_FALSE(Hatchery::InstantHatch(waiting, Start));

    // Both nested eggs are ready, but only the laid one is collected. That frees nest 0, and the
    // waiting egg starts there at minute 30.
    EXPECT_THAT(hatchery.CollectReady(Start + 30min, false), testing::ElementsAre(first));
    EXPECT_TRUE(Hatchery::IsReady(captured, Start + 30min));
    EXPECT_EQ(waiting->nestIndex, 0);
    EXPECT_EQ(hatchery.BestEggForItems(Start + 40min), waiting);
    // At minute 40 the egg has 20 minutes left, and warmth of 0.5 halves that to 10. Progress is
    // then 20 of 30 minutes.
    EXPECT_TRUE(Hatchery::ApplyWarmth(waiting, 0.5, Start + 40min));
    EXPECT_EQ(Hatchery::Remaining(waiting, Start + 40min), 10min);
    EXPECT_NEAR(Hatchery::Progress(waiting, Start + 40min), 2. / 3, 1e-9);
    // A ready egg has no time left to shorten, so warmth is refused.
    EXPECT_FALSE(Hatchery::ApplyWarmth(captured, 0.5, Start + 40min));
}

TEST(Hatchery, ARestoredEggKeepsItsNestEvenAboveTheCount) {
    const auto egg = [](std::string id, int nest) {
        return std::make_shared<EggRecord>(EggRecord{.memberId = std::move(id), .durationTicks = 7, .nestIndex = nest});
    };
    Hatchery hatchery;
    // A stored count of 0 becomes one nest. "high" keeps nest 1 although it lies beyond that
    // count, "waiting" gets nest 0 and starts its 7 ticks now, and "late" finds no room.
    hatchery.Restore({egg("high", 1), egg("waiting", EggRecord::NoNest), egg("late", EggRecord::NoNest)}, 0, Start);
    EXPECT_EQ(hatchery.NestSlots(), 1);
    EXPECT_EQ(hatchery.Eggs()[1]->nestIndex, 0);
    EXPECT_EQ(hatchery.Eggs()[1]->hatchUtcTicks, Start.count() + 7);
    EXPECT_EQ(hatchery.Eggs()[2]->nestIndex, EggRecord::NoNest);

    // The count rises to 2, but the added nest is the one "high" already holds, so "late" has to
    // wait for the third.
    hatchery.AddNestSlot(Start);
    EXPECT_EQ(hatchery.Eggs()[2]->nestIndex, EggRecord::NoNest);
    hatchery.AddNestSlot(Start);
    EXPECT_EQ(hatchery.Eggs()[2]->nestIndex, 2);
}

TEST(EggCare, SharesItsEggsWithTheRecord) {
    SaveData save = {.careers = {{"nestkeeper", 5}}};
    save.GetOrCreate("embit") = {"embit", 22, 9, 10, 0, Bloom};
    EggCare eggs(save, Start);
    // The career level of 5 sets the nest count when EggCare is built.
    EXPECT_EQ(save.nestSlots, 5);

    const Egg egg = eggs.Faint("embit", Start);
    EXPECT_EQ(Hatchery::Remaining(egg, Start), 9min);
    EXPECT_EQ(save.monsters[0].level, 15);
    // The monster is already an egg, so a second faint lays nothing.
    EXPECT_FALSE(eggs.Faint("embit", Start));

    // Changing the record through the save must be seen by EggCare, because both hold the same
    // egg. Collecting then removes it from the save too.
    save.eggs[0]->hatchUtcTicks = Start.count();
    EXPECT_EQ(eggs.Collect(Start).size(), 1u);
    EXPECT_TRUE(save.eggs.empty());
}

TEST(EggCare, ACapturedEggCostsItsFeeAndHatchesAtItsLevel) {
    SaveData save = {.purse = {.gold = 299}};
    EggCare eggs(save, Start);
    eggs.LayCaptured("floret", 10, Start);
    // With 299 gold the hatch is refused, and one more coin is enough, so the fee at level 10 is
    // 300.
    EXPECT_FALSE(eggs.HatchCaptured("floret", Start, 30));
    save.purse.Add(1);
    EXPECT_TRUE(eggs.HatchCaptured(save.eggs[0]->memberId, Start, 30));
    EXPECT_EQ(save.Summary(), "0|0|1|0|||embit|||5");
    EXPECT_EQ(save.GetOrCreate("floret").level, 10);

    // No higher than the tamer lets it be, and never lower than it was.
    save.purse.Add(1'000);
    // The first case is captured at 12 and capped to 8. In the second, 6 is below the cap, but the
    // monster already stands at 9 and keeps it.
    for (const auto& [captured, cap, was, hatches] : {std::tuple(12, 8, 1, 8), {6, 30, 9, 9}}) {
        save.GetOrCreate("sparkit").level = was;
        eggs.LayCaptured("sparkit", captured, Start);
        ASSERT_TRUE(eggs.HatchCaptured("sparkit", Start, cap));
        EXPECT_EQ(save.GetOrCreate("sparkit").level, hatches);
    }
}

}  // namespace
}  // namespace core
