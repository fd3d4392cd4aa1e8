#include "game/field/combat/Combatant.h"

#include "core/combat/DamageMath.h"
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

    wild.DeathIntercept = [](Combatant&) { return true; };
    wild.ApplyDamage(&partner, 500);
    wild.ApplyDamage(&partner, 500);
    EXPECT_EQ(wild.Hp(), 1);
    wild.DeathIntercept = nullptr;
    wild.ApplyDamage(&partner, 50);
    wild.ApplyDamage(&partner, 50);
    EXPECT_EQ(heard, "99 0 50 died");
    EXPECT_EQ(wild.Heal(10), 0);
}

TEST_F(CombatantTest, LevelsAndGearScaleFromTheBaseAndKeepTheShareOfHealth) {
    partner.ApplyDamage(nullptr, 50);
    partner.ApplyLevel(9);
    partner.ApplyLevel(2);
    EXPECT_EQ(std::pair(partner.Hp(), partner.maxHp), std::pair(53, 106));
    partner.SetGearMaxHp(2.f);
    EXPECT_EQ(std::pair(partner.Hp(), partner.maxHp), std::pair(106, 212));
}

TEST_F(CombatantTest, ACriticalHitDealsTheFactorThatTheGearScreenShows) {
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
    EXPECT_EQ(Combatant::FindNearestEnemy({}, Faction::Player, 3.f), &later);
    later.IsExhausted = true;
    EXPECT_EQ(Combatant::FindNearestEnemy({}, Faction::Player, 3.f), &wild);
    wild.Owner().SetActive(false);
    EXPECT_EQ(Combatant::FindNearestEnemy({}, Faction::Player, 3.f), nullptr);
}

}  // namespace game
