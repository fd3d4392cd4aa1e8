/*
 * Puts two bare fighters against each other to pin down damage, death, scaling, target search and
 * random draws. TakeHit rolls evasion, critical and damage, while ApplyDamage takes a finished
 * number. Both reach the same damage events, which the tests listen to. A fighter starts with 100
 * health, and the expected numbers build on that.
 */
#include "game/field/combat/Combatant.h"

#include "core/combat/DamageMath.h"
#include "core/combat/TamerSupportRules.h"
#include "core/items/GearRules.h"
#include "engine/WorldTest.h"
#include "game/field/Fighters.h"

namespace game {

class CombatantTest : public test::WorldTest {
protected:
    Combatant& partner = Fighter(Faction::Player);
    Combatant& wild = Fighter(Faction::Wild, 3.f);
};

TEST_F(CombatantTest, ALethalHitIsAnnouncedInFullUnlessItIsIntercepted) {
    std::string heard;
    wild.Damaged.Listen([&](Combatant*, int damage) { heard += fmt::format("{} ", damage); });
    wild.Died.Listen([&](Combatant&) { heard += "died"; });

    // Returning true cancels the death and leaves 1 health. The first hit of 500 is therefore
    // announced as 99 and the second as 0.
    wild.DeathIntercept = [](Combatant&) { return true; };
    wild.ApplyDamage(&partner, 500);
    wild.ApplyDamage(&partner, 500);
    EXPECT_EQ(wild.Hp(), 1);
    wild.DeathIntercept = nullptr;
    // Without the intercept the full 50 is announced although 1 health was left. The last hit
    // finds a dead fighter and raises no event.
    wild.ApplyDamage(&partner, 50);
    wild.ApplyDamage(&partner, 50);
    EXPECT_EQ(heard, "99 0 50 died");
    EXPECT_EQ(wild.Heal(10), 0);
}

TEST_F(CombatantTest, LevelsAndGearScaleFromTheBaseAndKeepTheShareOfHealth) {
    partner.ApplyDamage(nullptr, 50);
    partner.ApplyLevel(9);
    // Level 2 after level 9 gives 106, so levels are worked out from the base of 100 and do not
    // stack. Half health stays half: 50 of 100 becomes 53 of 106, then 106 of 212.
    partner.ApplyLevel(2);
    EXPECT_EQ(std::pair(partner.Hp(), partner.maxHp), std::pair(53, 106));
    partner.SetGearMaxHp(2.f);
    EXPECT_EQ(std::pair(partner.Hp(), partner.maxHp), std::pair(106, 212));
}

TEST_F(CombatantTest, ACriticalHitDealsTheFactorThatTheGearScreenShows) {
    // The roll runs from 0 for the weakest hit to 1 for the strongest, which gives the bounds for
    // a hit whose own roll is random.
    const auto dealt = [&](double multiplier, double roll) {
        return core::DamageMath::Compute(partner.EffectiveAttack(), wild.defense, 1, multiplier, roll);
    };
    constexpr double Critical = core::GearRules::CritDamage;
    ASSERT_GT(dealt(Critical, 0), dealt(1, 1)) << "a plain hit must not pass for a critical one";

    partner.CritChance = 1.f;
    const int damage = wild.TakeHit(&partner, 1.f);
    EXPECT_GE(damage, dealt(Critical, 0));
    EXPECT_LE(damage, dealt(Critical, 1));
}

TEST_F(CombatantTest, TheNearestEnemyIsOneThatCanBeFought) {
    Combatant& later = Fighter(Faction::Wild, -3.f);
    // Both enemies stand exactly 3 away, so the range includes its edge, and the tie goes to the
    // one created later.
    EXPECT_EQ(Combatant::FindNearestEnemy({}, Faction::Player, 3.f), &later);
    later.IsExhausted = true;
    EXPECT_EQ(Combatant::FindNearestEnemy({}, Faction::Player, 3.f), &wild);
    wild.Owner().SetActive(false);
    EXPECT_EQ(Combatant::FindNearestEnemy({}, Faction::Player, 3.f), nullptr);
}

// Evasion is rolled only where it can work and a critical hit only where it can happen, so that a plain hit draws once.
TEST_F(CombatantTest, AHitDrawsOnlyTheNumbersItRolls) {
    std::vector<bool> critical;
    auto heard =
        Combatant::AnyDamaged.Subscribe([&](Combatant&, Combatant*, int, bool crit) { critical.push_back(crit); });
    // Counts the draws of a hit by replaying 0 to 3 values on a copy of the earlier stream until
    // it matches the current one; -1 means more than three. The comparison works on copies, so it
    // does not advance the shared stream itself.
    const auto draws = [&](auto hit) {
        const engine::RandomStream before = engine::Random();
        hit();
        for (int count = 0; count < 4; ++count) {
            engine::RandomStream after = before;
            for (int i = 0; i < count; ++i) after.Value();
            if (after.Bits() == engine::RandomStream(engine::Random()).Bits()) return count;
        }
        return -1;
    };
    EXPECT_EQ(draws([&] { wild.TakeHit(&partner, 1.f); }), 1);
    partner.CritChance = 1.f;
    wild.EvadeChance = .5f;
    wild.Invulnerable = true;
    // The two draws are the critical roll and the damage roll.
    EXPECT_EQ(draws([&] { EXPECT_EQ(wild.TakeHit(&partner, 1.f), 0); }), 2) << "no evasion while invulnerable";
    wild.Invulnerable = false;
    wild.EvadeChance = 0.f;
    wild.TakeHit(&partner, 1.f);
    wild.ApplyDamage(&partner, 1);
    // Four hits leave three entries, since the one taken while invulnerable dealt 0 and raised no
    // event.
    EXPECT_EQ(critical, (std::vector{false, true, false}));
}

TEST_F(CombatantTest, GearStaysWithinItsBounds) {
    // Values out of range are pulled back, not refused: chances stop at 1, and max health stops at
    // 10, a tenth of the base.
    partner.SetGear(0.f, 0.f, 1.5f, 0.f, -1.f, 2.f, 0.f);
    EXPECT_EQ(partner.GearDamageTakenMultiplier, .05f);
    EXPECT_EQ(partner.EvadeChance, 1.f);
    EXPECT_EQ(partner.GearSpeedMultiplier, .1f);
    EXPECT_EQ(partner.GearAttackMultiplier, 0.f);
    EXPECT_EQ(partner.CritChance, 1.f);
    EXPECT_EQ(partner.AttackRateMultiplier, .1f);
    EXPECT_EQ(partner.maxHp, 10);
    // Takes evasion back to 0, as the first set left it at 1 and the hit below would miss.
    partner.SetGear(1.f, .05f, 0.f, 1.f, 1.f, 0.f, 1.f);
    wild.attack = 1;
    partner.defense = 1000;
    partner.ApplyStatus(core::TamerSupportRules::Guard);
    EXPECT_EQ(partner.TakeHit(&wild, 1.f), 1) << "the least of hits still lands";
}

}  // namespace game
