/*
 * Draws many attacks from the boss's chooser and checks which ones come up, how often, and when.
 * The choice depends on the distance, the body, the phase and the world clock. That clock moves
 * only when a test steps it, so a whole batch of picks falls on one instant and the timed attacks
 * can be tested to a fraction of a second.
 */
#include "game/boss/behaviour/AttackChoice.h"

#include <gmock/gmock.h>

#include "engine/WorldTest.h"

namespace game {
namespace {

using enum BossAttack;
using testing::Contains, testing::Each, testing::Not, testing::UnorderedElementsAreArray;

class AttackChoiceTest : public test::WorldTest {
protected:
    /// Every pick of many decisions in a row from where the boss stands, none for a wait.
    static std::vector<std::optional<BossAttack>> Decide(AttackChoice& choice, float distance, int times,
                                                         BossVariant kind = BossVariant::Sperm, bool phase2 = false) {
        std::vector<std::optional<BossAttack>> picks;
        for (int i = 0; i < times; ++i) picks.push_back(choice.ChooseAttack(distance, kind, phase2));
        return picks;
    }

    static std::set<BossAttack> Kinds(const std::vector<std::optional<BossAttack>>& picks) {
        std::set<BossAttack> kinds;
        // A wait has no value and would throw here, so this also proves that the boss attacked
        // every time.
        for (const auto& pick : picks) kinds.insert(pick.value());
        return kinds;
    }

    static bool ThriceInARow(const std::vector<std::optional<BossAttack>>& picks) {
        for (std::size_t i = 2; i < picks.size(); ++i) {
            if (picks[i] == picks[i - 1] && picks[i] == picks[i - 2]) return true;
        }
        return false;
    }
};

TEST_F(AttackChoiceTest, CloseAttacksFollowThePhaseAndTheBodyAndNeverComeThreeTimesRunning) {
    struct Case {
        BossVariant kind;
        bool phase2;
        std::vector<BossAttack> drawn;
    };
    const Case cases[] = {
        {BossVariant::Sperm, false, {Slam, Sweep}},
        {BossVariant::Sperm, true, {Slam, Sweep, WaveSlam, Orb, Doom}},
        {BossVariant::Dragon, false, {Slam, Sweep, Eruption, Breath}},
        {BossVariant::Dragon, true, {Slam, Sweep, WaveSlam, Orb, Doom, Eruption, Breath}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "phase 2: " << each.phase2);
        // The clock stands still, so neither timed attack is ever due.
        AttackChoice choice;
        // With 3000 draws even a rare attack should turn up, so the set must match exactly, with
        // none missing and none extra.
        const auto picks = Decide(choice, 6.5f, 3000, each.kind, each.phase2);
        EXPECT_THAT(Kinds(picks), UnorderedElementsAreArray(each.drawn));
        if (each.kind == BossVariant::Sperm) EXPECT_FALSE(ThriceInARow(picks));
    }
}

TEST_F(AttackChoiceTest, FromAfarTheBossChargesAndInBetweenItMayWaitInstead) {
    AttackChoice choice;
    EXPECT_THAT(Decide(choice, 9.6f, 50), Each(Charge));

    const auto between = Decide(choice, 8.f, 4000);
    EXPECT_THAT(between, Each(testing::AnyOf(std::optional(Charge), std::optional<BossAttack>())));
    // The spread of the share over 4000 draws is about 0.0075, so 0.03 leaves room for four times
    // that.
    EXPECT_NEAR(std::ranges::count(between, Charge) / 4000., .35, .03);
}

TEST_F(AttackChoiceTest, TheCataclysmAndTheDoomComeWhenTheirTimesHaveComeAndTheTargetIsNear) {
    AttackChoice choice;
    EXPECT_THAT(Decide(choice, 5.f, 200), Each(Not(testing::AnyOf(Doom, Cataclysm))));

    // The cataclysm is due by now, but only for a target nearer than 12. Choosing it starts its 26
    // s wait, so the next pick is a charge again.
    StepFor(9.05);
    EXPECT_EQ(choice.ChooseAttack(12.f, BossVariant::Sperm, false), Charge) << "Out of its reach";
    EXPECT_EQ(choice.ChooseAttack(11.9f, BossVariant::Sperm, false), Cataclysm);
    EXPECT_EQ(choice.ChooseAttack(11.9f, BossVariant::Sperm, false), Charge) << "Not again for 26 s";

    // At 18.05 s the doom is due in the second phase, for a target nearer than 9.
    StepFor(9);
    EXPECT_EQ(choice.ChooseAttack(9.f, BossVariant::Sperm, true), Charge) << "Out of its reach";
    EXPECT_EQ(choice.ChooseAttack(8.9f, BossVariant::Sperm, true), Doom);
    // All 200 picks fall on the same instant, so a doom among them does not move its next time.
    EXPECT_THAT(Decide(choice, 5.f, 200), Not(Contains(Cataclysm)));

    // The second phase brings the doom back after 24 s, and the cataclysm 26 s after its first.
    StepFor(17.1);
    // It is 35.15 s: 26.1 s since the cataclysm, but only 17.1 s since the doom. At 42.15 s the
    // doom's 24 s have passed too.
    EXPECT_EQ(choice.ChooseAttack(8.9f, BossVariant::Sperm, true), Cataclysm);
    StepFor(7);
    EXPECT_EQ(choice.ChooseAttack(8.9f, BossVariant::Sperm, true), Doom);
}

}  // namespace
}  // namespace game
