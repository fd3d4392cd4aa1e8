/*
 * Follows a partner that a lethal hit leaves at 1 health, through the rescue time to its faint or
 * its recovery. The guard holds back the death of the Combatant beside it, tilts the Visual child
 * and posts a message. With FullAuto set, it spends a tonic from the save instead of waiting.
 */
#include "game/field/combat/ExhaustionGuard.h"

#include "engine/ContentTest.h"
#include "game/field/Fighters.h"
#include "game/field/combat/BattleSettings.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

class ExhaustionGuardTest : public test::ContentTest {
protected:
    ExhaustionGuardTest() {
        Entity& body = Entity::Create("Partner");
        // The Visual child and the Combatant are in place before the guard is added to the same
        // entity.
        visual = &body.CreateChild("Visual");
        partner = &body.Add<Combatant>();
        partner->displayName = "Embit";
        guard = &body.Add<ExhaustionGuard>();
        partner->Died.Listen([this](Combatant&) { ++deaths; });
    }
    // The mode is static and would otherwise stay on FullAuto for the tests that follow.
    ~ExhaustionGuardTest() override { BattleSettings::ResetStatics(); }

    Combatant& wild = Fighter(Faction::Wild, 2.f);
    Entity* visual;
    Combatant* partner;
    ExhaustionGuard* guard;
    int deaths = 0;
    std::vector<std::string> posted;
    Subscription heard = GameMessages::Posted.Subscribe([this](const std::string& text) { posted.push_back(text); });
};

TEST_F(ExhaustionGuardTest, ALethalHitLeavesFiveSecondsToRescueBeforeTheFaint) {
    partner->ApplyDamage(&wild, 500);
    EXPECT_EQ(partner->Hp(), 1);
    EXPECT_EQ(guard->TimeLeft(), 5.f);
    EXPECT_EQ(posted.back(), "Embit is near exhaustion! Use a Bond Tonic");
    EXPECT_NEAR(glm::degrees(glm::roll(visual->LocalRotation())), 75.f, .01f);
    // While exhausted the partner takes no further damage and is no target, so the countdown
    // cannot be cut short by another hit.
    EXPECT_EQ(partner->ApplyDamage(&wild, 500), 0);
    EXPECT_FALSE(partner->IsTargetable());

    StepFor(4.9);
    EXPECT_EQ(deaths, 0);
    // The total is now 5.1 seconds, just past the limit of 5.
    StepFor(.2);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(guard->IsExhausted());
    EXPECT_NEAR(glm::roll(visual->LocalRotation()), 0.f, 1e-5);

    partner->HealFull();
    guard->SetEnabled(false);
    partner->ApplyDamage(&wild, 500);
    EXPECT_EQ(deaths, 2) << "without its guard a partner falls at once";
}

TEST_F(ExhaustionGuardTest, FullAutoSpendsATonicAtOnceAndHealsTwoFifthsOnTopOfTheLastPoint) {
    auto& session = Entity::Create("Save").Add<SaveSession>();
    // Read before the hit, so the test does not depend on how many tonics a new save holds.
    const int tonics = session.Inventory.Count("bond_tonic");
    BattleSettings::Mode = AutoMode::FullAuto;
    partner->ApplyDamage(&wild, 500);
    Step();
    EXPECT_FALSE(guard->IsExhausted());
    // Two fifths of 100 is 40, added to the 1 health that the guard had kept.
    EXPECT_EQ(partner->Hp(), 41);
    EXPECT_EQ(posted.back(), "Embit got back up!");
    EXPECT_EQ(session.Inventory.Count("bond_tonic"), tonics - 1);
}

}  // namespace
}  // namespace game
