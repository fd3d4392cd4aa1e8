/*
 * Plays two boss dungeons from the entrance to the reward, twice each, by key presses and stick
 * pushes. Win subscribes Note to the boss's cues and calls Play until the boss is dead. Note turns
 * a cue into an attack and the time at which it lands; Play reads that time to choose between
 * healing, hiding, rolling, walking and striking. The flags at the end of the class carry the
 * state between the two.
 */
#include <set>

#include "game/field/party/ControlSwitcher.h"
#include "journeys/boss/BossJourney.h"

namespace test {
namespace {

using enum BossAttack;

/// By attack: the seconds from its start until it reaches someone who stands beside the boss, in the first phase.
constexpr double StrikesAfter[] = {1.25, 1., 1.2, 1.3, 1.05, 3.4, 1.35, 3.3, 1.9};
// In the second phase an attack of 1.25 s lands after 1.25 * .82 = 1.025 s. The roll starts once
// less than .2 s is left.
constexpr double SecondPhaseHaste = .82, RollAhead = .2;

/// Plays whole fights with the stick and the keys, as a practised player would.
class BossFight : public BossJourney {
protected:
    BossFight() {
        save.items.push_back({"bond_tonic", 60});
        save.quickItems = {"bond_tonic"};
    }

    /// The last blow is held back until the boss has shown all of `wanted`, and the partner has been sheltered once.
    void Win(const std::set<BossAttack>& wanted) {
        const auto cued = Boss().Cued.Subscribe([this](const BossCue& cue) { Note(cue); });
        const double start = Time::Now();
        const int tonics = Tonics();
        while (!Boss().Self().IsDead()) {
            ASSERT_TRUE(BossArena::Fighting()) << "The fight was lost";
            ASSERT_LT(Time::Now() - start, 900) << met.size() << " attacks met, sheltered: " << sheltered;
            // Both sets are sorted, as `includes` requires. An empty `wanted` counts as shown from
            // the start, so the repeat fight holds nothing back.
            const bool shownAll = std::ranges::includes(met, wanted) && (wanted.empty() || (sheltered && staggered));
            Play(wanted.contains(Charge) && !met.contains(Charge), shownAll || Boss().Self().Hp01() > .1f);
        }
        RecordProperty("seconds", static_cast<int>(Time::Now() - start));
        RecordProperty("tonics", tonics - Tonics());
        EXPECT_TRUE(Boss().Phase2);
    }

    void WinTwice(std::string_view dungeon, const std::set<BossAttack>& attacks, std::string_view firstReward,
                  std::string_view repeatReward) {
        name = dungeon;
        EnterDungeon(dungeon);
        UntilToast("Step into the circle", 1);
        Look(name + "-idle");
        StepIntoCircle();
        Wait(1.2);
        Look(name + "-shot1");
        Wait(2);
        EXPECT_TRUE(Sees(BossDungeon::Current->bossName));
        EXPECT_FALSE(Sees("Leave dungeon"));
        Look(name + "-title");
        Until("Stamina");

        // An ASSERT inside Win only returns from Win, so this wrapper is what stops the method
        // after a lost fight.
        ASSERT_NO_FATAL_FAILURE(Win(attacks));
        Wait(1);
        Look(name + "-victory");
        UntilToast(firstReward, 2);
        UntilToast("Victory! Press");
        Tap("Leave dungeon");
        UntilArrived();
        EXPECT_FALSE(BossDungeon::InDungeon());

        EnterDungeon(dungeon);
        StartFight();
        ASSERT_NO_FATAL_FAILURE(Win({}));
        UntilToast(repeatReward, 3);
        Settle();
        Reenter();
        EXPECT_EQ(Record().stats.bosses, 2);
    }

private:
    static int Tonics() { return The<game::SaveSession>().Inventory.Count("bond_tonic"); }

    void Note(const BossCue& cue) {
        // Kinds below CueMove are no attacks and end the current one. The stagger test must run
        // before the reset, and a stagger counts only once Doom's strike time has passed.
        if (cue.kind < BossCue::CueMove) {
            staggered |= cue.kind == BossCue::CueStagger && attack == Doom && Time::Now() > strikeAt;
            attack.reset();
            return;
        }
        attack = BossAttack(cue.kind - BossCue::CueMove);
        strikeAt = Time::Now() + StrikesAfter[std::to_underlying(*attack)] * (Boss().Phase2 ? SecondPhaseHaste : 1);
        rocks = cue.spots;
        rolled = false;
        unseen = met.insert(*attack).second;
    }

    void Play(bool keepAway, bool strike) {
        const Vec3 me = Partner().Position(), boss = Boss().Self().Position();
        // 99 stands for nothing to dodge, which makes each `left <` test below false. Setting
        // `rolled` leads here too, so one cue gets one roll.
        const double left = attack && !rolled ? strikeAt - Time::Now() : 99;
        if (left < .6 && std::exchange(unseen, false))
            Look(fmt::format("{}-attack{}", name, std::to_underlying(*attack)));

        if (Partner().Hp01() < .6f && Tonics() > 0) return Press(Key::Digit1);
        if (!game::ControlSwitcher::Instance()->IsPartner()) return Tap("ControlSwitch");
        if (attack == Cataclysm && left < 9 && !sheltered && Hide(me, boss, left)) return;
        if (left < RollAhead) {
            rolled = true;
            return Press(Key::LeftShift);
        }
        // `me` drops out in StepTowards, which leaves a heading of cross(Up, me) - 2 * boss: round
        // the origin and away from the boss's side of it.
        if (keepAway) return StepTowards(glm::cross(engine::Axis::Up, me) + me - boss * 2.f, me);
        // A push lasts .1 s. Begun with .25 s left, it would end past the moment to roll, so the
        // last .35 s are waited out.
        if (Gap() > 3.f) return left < RollAhead + .15 ? Step() : StepTowards(boss, me);

        const float stamina = The<game::PartnerBossControl>().Stamina;
        constexpr float Reserve = game::PartnerBossControl::DodgeCost + game::PartnerBossControl::AttackCost;
        // Rest starts below the price of one attack plus one dodge and ends only at 90, so a
        // strike leaves enough for a roll.
        resting = stamina < (resting ? 90.f : Reserve);
        // A stagger by blows would cut short the attacks that are still to be seen.
        const bool waiting = left < 9 && ((attack == Doom && !staggered) || (attack == Cataclysm && !sheltered));
        if (strike && !resting && !waiting) return Press(Key::Space);
        Step();
    }

    /// False when it is too late to reach a rock.
    bool Hide(const Vec3& me, const Vec3& boss, double left) {
        const auto behind = [&](const Vec3& rock) {
            return rock + engine::Normalized(engine::Flat(rock - boss)) * 2.f;
        };
        const auto way = [&](const Vec3& rock) { return engine::FlatDistance(behind(rock), me); };
        const Vec3 rock = std::ranges::min(rocks, {}, way);
        if (way(rock) > .7f) {
            if (left < RollAhead + .15) return false;
            // Round the rock, and with a roll where it is far.
            const Vec3 goal = behind(rock), aside = glm::cross(engine::Axis::Up, goal - rock);
            // On the boss's side of the rock the way leads past the nearer flank. With the rock at
            // (0, 0, 5), the goal at (0, 0, 7) and the player at (1, 0, 2), the dot product is -6,
            // `aside` is (2, 0, 0) and the step aims at (2, 0, 7).
            const bool inFront = glm::dot(me - rock, goal - rock) < 0.f;
            StepTowards(inFront ? goal + (glm::dot(me - rock, aside) < 0.f ? -aside : aside) : goal, me);
            if (way(rock) > 9.f && left > 2) Press(Key::LeftShift);
            return true;
        }
        // Waits until .1 s before the strike, reads the hit points and then waits across it, so
        // the comparison spans just the blow.
        Wait(left - .1);
        const int hp = Partner().Hp();
        Wait(.4);
        EXPECT_GE(Partner().Hp(), hp);
        return sheltered = rolled = true;
    }

    std::string name;
    std::set<BossAttack> met;
    std::optional<BossAttack> attack;
    std::vector<Vec3> rocks;
    double strikeAt = 0;
    // Note sets the first two anew with each attack; `sheltered` and `staggered` stay set for the
    // rest of the test.
    bool rolled = false, unseen = false, resting = false, sheltered = false, staggered = false;
};

TEST_F(BossFight, TheGiantShowsEveryAttackAndPaysAFirstAndARepeatReward) {
    WinTwice(BossDungeon::SpermCell, {Slam, BossAttack::Sweep, Charge, WaveSlam, Orb, Doom, Cataclysm},
             "First victory reward: 6,000 coins · 3,000 EXP + items", "already claimed): 100 coins");
}

TEST_F(BossFight, TheDragonShowsEveryAttackAndPaysAFirstAndARepeatReward) {
    WinTwice(BossDungeon::Pyroclast,
             {Slam, BossAttack::Sweep, Charge, WaveSlam, Orb, Doom, Eruption, Cataclysm, Breath},
             "First victory reward: 40,000 coins · 8,000 EXP + items", "already claimed): 400 coins");
}

}  // namespace
}  // namespace test
