#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/ExhaustionGuard.h"
#include "game/field/combat/MonsterSkills.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/items/ItemUseService.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameTables.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using game::AutoMode, game::BattleSettings, game::Combatant, game::TamerSkill;
using FightJourney = FieldJourney;

TEST_F(FightJourney, AFightPaysAndTheMonsterComesBack) {
    Enter();
    BattleSettings::Mode = AutoMode::Manual;
    auto& combat = The<game::TamerCombat>();
    Combatant& wild = Wild("mossling");
    StandAt(wild.Position() - engine::Axis::Forward * 8.f);
    combat.SetTarget(&wild);
    for (const TamerSkill skill : {TamerSkill::Hex, TamerSkill::Guard, TamerSkill::Cheer}) {
        EXPECT_TRUE(combat.UseSkill(skill));
        EXPECT_FALSE(combat.UseSkill(skill));
    }
    Until([&] { return wild.Hp01() < 1; }, "the first blow");
    EXPECT_TRUE(Partner().Owner().Get<game::MonsterSkills>()->Use(0));
    Until([&] { return wild.IsDead(); }, "the kill");
    StandAt({});
    Until([&] { return wild.IsTargetable(); }, "the respawn");
    EXPECT_EQ(wild.Hp(), wild.maxHp);

    Settle();
    Reenter();
    EXPECT_GT(Record().purse.gold, 0);
    EXPECT_GT(Record().tamer.exp, 0);
    EXPECT_GT(Record().GetOrCreate("embit").exp, 0);
    EXPECT_GT(Record().GetOrCreate("embit").bondExp, 0);
}

TEST_F(FightJourney, EachAutoModeDoesMoreByItself) {
    Enter();
    auto& combat = The<game::TamerCombat>();
    Combatant& wild = Wild("mossling");
    const auto provoke = [&](AutoMode mode) {
        BattleSettings::Mode = mode;
        Tamer().TakeHit(&wild, 1);
        return combat.Target();
    };
    EXPECT_EQ(provoke(AutoMode::Manual), nullptr);
    EXPECT_EQ(provoke(AutoMode::SemiAuto), &wild);

    BattleSettings::Mode = AutoMode::FullAuto;
    StandBy("Wild_Mosslings");
    UntilToast("Tamer reached Lv 2!", 300);
    EXPECT_EQ(Tamer().Level, 2);
    EXPECT_GT(Partner().Level, 1);
    Settle();
}

TEST_F(FightJourney, EachStarterWinsItsFirstFightsWithoutItems) {
    save.ownedMembers = {"embit", "ripplet", "zephyl", "pebbur", "floret"};
    Enter();
    auto& party = The<game::PartyFieldController>();
    for (const std::string& starter : game::GameTables().progression.starters) {
        if (party.IsStored(starter)) ASSERT_TRUE(party.MoveToBox(0) && party.MoveToTeam(starter));
        party.TrySwap(party.IndexOf(starter));
        BattleSettings::Mode = AutoMode::FullAuto;
        StandBy("Wild_Mosslings");
        const int kills = Record().stats.kills;
        Until([&] { return Record().stats.kills >= kills + 3; }, starter + "'s third kill");
        EXPECT_EQ(&Partner().Owner(), party.GetBody(party.IndexOf(starter)));
    }
    EXPECT_EQ(Record().stats.uses, 0);
}

TEST_F(FightJourney, APartnerEvolvesAtFifteenAndNotBefore) {
    save.tamer.level = 12;
    save.monsters = {{.memberId = "embit", .level = 14, .exp = core::LevelRules::ExpToNext(14) - 1}};
    Enter();
    auto& forms = *Partner().Owner().Get<game::MonsterForms>();
    forms.Energy().Gain(100);
    EXPECT_FALSE(forms.Toggle());

    Wild("mossling").Kill();
    UntilToast("Embit can now become Cindervix!");
    const int attack = Partner().EffectiveAttack();
    EXPECT_TRUE(forms.Toggle());
    EXPECT_GT(Partner().EffectiveAttack(), attack);
    Settle();
    Reenter();
    EXPECT_EQ(Partner().Level, 15);
    EXPECT_TRUE(Partner().Owner().Get<game::MonsterForms>()->IsUnlocked(core::FormStage::Bloom));
}

TEST_F(FightJourney, APartnerIsRescuedThenFaintsAndHatchesAgain) {
    save.monsters = {{.memberId = "embit", .level = 4, .bondLevel = 2}};
    Enter();
    Partner().ApplyDamage(nullptr, 9999);
    EXPECT_TRUE(The<game::ItemUseService>().Use("bond_tonic"));
    UntilToast("Embit got back up!");
    Partner().ApplyDamage(nullptr, 9999);
    UntilToast("Embit turned into an egg in your bag (hatches in 26:00)");
    EXPECT_EQ(Tamer().Hp(), 96);

    Settle();
    Reenter();
    EXPECT_EQ(The<game::PartyFieldController>().ActiveBody(), nullptr);
    Skip(26 * 60);
    UntilToast("Embit hatched and is back on your team!");
    Wait(1);
    EXPECT_EQ(Partner().Level, 1);
    Settle();

    Partner().ApplyDamage(nullptr, 30);
    Tamer().ApplyDamage(nullptr, 30);
    StandBy("Incubator");
    EXPECT_EQ(Partner().Hp01() + Tamer().Hp01(), 2.f);

    Tamer().ApplyDamage(nullptr, 9999);
    UntilToast("knocked out");
    EXPECT_EQ(Tamer().Hp01(), 1.f);
}

}  // namespace
}  // namespace test
