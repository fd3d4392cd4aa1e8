/*
 * Pins down the arithmetic of growth: exp turned into levels, the energy that evolving uses up,
 * and the perks of career levels. The progress objects change in place and return how many levels
 * they gained, so the tests check both the return value and what is left over. The energy object
 * is handed the time with each call, which lets cooldowns be tested without waiting.
 */
#include <gtest/gtest.h>

#include "core/careers/CareerRules.h"
#include "core/growth/EvolveEnergy.h"
#include "core/growth/MonsterProgress.h"
#include "core/growth/TamerProgress.h"
#include "core/growth/TamerScore.h"

namespace core {
namespace {

using enum FormStage;

TEST(Levels, TamerClimbsToTheTop) {
    struct Case {
        TamerProgress from;
        int amount, gained, exp;
    };
    // Level 1 costs exactly 100, so 99 stays and 100 leaves nothing over. At 300 the surplus is
    // dropped: 14,000 and 1,000 more end at exp 0. The last case would overflow a 32-bit sum, yet
    // must climb the 299 levels from 1 to 300.
    for (auto [tamer, amount, gained, exp] : {Case{{1, 0}, 99, 0, 99},
                                              {{1, 0}, 100, 1, 0},
                                              {{10, 0}, 352, 2, 0},
                                              {{299, 14'000}, 1'000, 1, 0},
                                              {{300, 0}, 5, 0, 0},
                                              {{1, 50}, INT32_MAX, 299, 0}}) {
        EXPECT_EQ(tamer.AddExp(amount), gained);
        EXPECT_EQ(tamer.exp, exp);
    }
}

TEST(Levels, ATamersScoreReadsBackAsItsLevelAndRisesWithTheWayToTheNext) {
    std::int64_t below = 0;
    // Neighbours such as 1/99 and 2/0 matter most: the score has to rise even where exp falls back
    // to zero.
    for (const TamerProgress tamer :
         {TamerProgress{1, 0}, {1, 99}, {2, 0}, {10, 99}, {11, 0}, {299, 14'251}, {300, 0}}) {
        const std::int64_t score = TamerScore::Of(tamer.level, tamer.exp);
        EXPECT_EQ(TamerScore::LevelOf(score), tamer.level) << tamer.level << " " << tamer.exp;
        EXPECT_GT(score, below);
        below = score;
    }
}

TEST(Levels, PartnerStopsAtItsCapAndIsRebornAtItsForm) {
    MonsterProgress partner = {.level = 13};
    EXPECT_EQ(partner.AddExp(1000, 14), 1);
    EXPECT_EQ(partner.exp, 0);
    EXPECT_FALSE(partner.TryUnlockByLevel(Bloom));
    // Apex opens with no successful Bloom call before it, while a form no higher than the one held
    // reports false.
    partner.AddExp(INT32_MAX, LevelRules::LevelCap(Bloom));
    EXPECT_EQ(partner.level, 29);
    EXPECT_FALSE(partner.TryUnlockByLevel(Sprout));
    EXPECT_TRUE(partner.TryUnlockByLevel(Apex));
    EXPECT_FALSE(partner.TryUnlockByLevel(Apex));
    // Leftover bond carries over: 974 falls one short of the tenth level, which the next single
    // point completes.
    EXPECT_EQ(partner.AddBond(974), 9);
    EXPECT_EQ(partner.AddBond(1), 1);

    partner.ApplySoftDeath();
    EXPECT_EQ(std::tuple(partner.level, partner.bondLevel, partner.highestUnlocked), std::tuple(15, 0, Bloom));
    EXPECT_EQ(LevelRules::LevelCap(FormStage{-1}), 75);
}

TEST(EvolveEnergy, ADrainedFormDropsAndCoolsDown) {
    EvolveEnergy energy(Apex);
    energy.Unlock(Bloom);
    energy.Tick(39, 0);
    EXPECT_FALSE(energy.TryEvolve(Apex, 0));
    energy.Gain(1);
    EXPECT_FALSE(energy.TryEvolve(Resonance, 0));
    EXPECT_TRUE(energy.TryEvolve(Apex, 0));
    // Draining drops the partner one form, not back to Sprout, and starts a cooldown of 7 at time
    // 10. The revert below waits only 3.5, and the end of that wait is inclusive.
    EXPECT_TRUE(energy.Tick(0.01, 10));
    EXPECT_EQ(energy.Stage(), Bloom);
    EXPECT_EQ(energy.CooldownRemaining(10), 7);

    energy.Revert(20, true);
    EXPECT_FALSE(energy.CanEvolve(Bloom, 23.4));
    EXPECT_TRUE(energy.CanEvolve(Bloom, 23.5));
    EXPECT_EQ(FormStageNames::Display(FormStage{7}), "7");
}

TEST(CareerRules, CapByTamerLevelAndGrantPerksFromTheirLevel) {
    struct Case {
        int level, cap, expToNext;
        double cheer, support, capture, captureSp, warmth, hatchTime;
    };
    // The cap is 1 + level / 4 in whole numbers: 35 gives 9, 36 gives 10. The exp is 40 + 25 ×
    // level with levels below 1 counted as 1, so -3 still asks 65. Perks get no such lift, hence
    // level 0 differs from level 1.
    for (const auto& c : {Case{-3, 1, 65, 1, 1, 0, 1, 0.5, 1},
                          {0, 1, 65, 1, 1, 0, 1, 0.5, 1},
                          {1, 1, 65, 1.1, 1, 0, 1, 0.55, 1},
                          {3, 1, 115, 1.1, 1, 0.03, 1, 0.55, 0.95},
                          {4, 2, 140, 1.1, 1, 0.03, 1, 0.55, 0.95},
                          {5, 2, 165, 1.1, 0.9, 0.03, 0.8, 0.55, 0.9},
                          {7, 2, 215, 1.1, 0.9, 0.06, 0.8, 0.65, 0.9},
                          {8, 3, 240, 1.1, 0.8, 0.06, 0.8, 0.65, 0.9},
                          {35, 9, 915, 1.1, 0.8, 0.06, 0.8, 0.65, 0.9},
                          {36, 10, 940, 1.1, 0.8, 0.06, 0.8, 0.65, 0.9}}) {
        EXPECT_EQ(CareerRules::LevelCap(c.level), c.cap) << c.level;
        EXPECT_EQ(CareerRules::ExpToNext(c.level), c.expToNext) << c.level;
        EXPECT_EQ(std::tuple(CareerRules::CheerEnergyFactor(c.level), CareerRules::SupportCooldownFactor(c.level),
                             CareerRules::CaptureBonus(c.level), CareerRules::CaptureSpFactor(c.level),
                             CareerRules::WarmthFraction(c.level), CareerRules::HatchTimeFactor(c.level)),
                  std::tuple(c.cheer, c.support, c.capture, c.captureSp, c.warmth, c.hatchTime))
            << c.level;
    }
    EXPECT_EQ(std::tuple(CareerRules::LearnCost(-1), CareerRules::LearnCost(0), CareerRules::LearnCost(2)),
              std::tuple(0, 0, 150));
}

}  // namespace
}  // namespace core
