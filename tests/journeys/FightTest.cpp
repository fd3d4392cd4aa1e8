/*
 * Plays fights in the field through taps and key presses and checks what they leave behind: gold,
 * exp, loot, levels, new forms, eggs and hops. A test that needs a particular team fills `save`
 * first, because Enter starts the game from it. From then on the tests drive the interface and
 * read the result from the live combatants or from Record(). Where a gain has to last, the test
 * calls Settle and Reenter and reads the state again, looking up scene objects anew.
 */
#include "game/field/combat/SpPool.h"
#include "game/field/items/ItemUseService.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/state/GameTables.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Key, game::AutoMode, game::Combatant, game::ItemUseService, game::TamerSkill;
using FightJourney = FieldJourney;

TEST_F(FightJourney, AFightPaysAndTheMonsterComesBack) {
    Enter();
    Choose(AutoMode::Manual);
    auto& combat = The<game::TamerCombat>();
    StandBy("Wild_Mosslings");
    Tap("Attack");
    Combatant& wild = *engine::Ref<Combatant>(combat.Target());
    const int attack = Partner().EffectiveAttack();
    // Every skill is tapped twice in a row, yet the pool may drop by one cost: the second tap has
    // to be refused without payment. The tolerance of 1 leaves room for other small changes of the
    // pool between the two readings.
    for (const TamerSkill skill : {TamerSkill::Hex, TamerSkill::Guard, TamerSkill::Cheer}) {
        const float sp = combat.Pool().Current();
        Tap(combat.SkillName(skill));
        Tap(combat.SkillName(skill));
        EXPECT_NEAR(combat.Pool().Current(), sp - combat.SkillSpCost(skill), 1) << "paid once";
    }
    // Compared with the attack read before the loop, so the rise has to come from the skills and
    // still be in effect.
    EXPECT_GT(Partner().EffectiveAttack(), attack);
    Until([&] { return wild.Hp01() < 1; }, "the first blow");
    // Read after the first blow has landed, so that this blow can't satisfy the check on the
    // skill.
    const int hp = wild.Hp();
    Tap("Skill1");
    EXPECT_LT(wild.Hp(), hp);
    Until([&] { return wild.IsDead(); }, "the kill");
    // The reference `wild` is kept through death and respawn: the same Combatant has to come back,
    // at full health.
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
    // Lets the wild monster hit the tamer for 1 and returns whatever target the mode picked in
    // answer. Manual is tried first, while there is no target yet; after SemiAuto an old target
    // could be mistaken for a new one.
    const auto provoke = [&](AutoMode mode) {
        Choose(mode);
        Tamer().TakeHit(&wild, 1);
        return combat.Target();
    };
    EXPECT_EQ(provoke(AutoMode::Manual), nullptr);
    EXPECT_EQ(provoke(AutoMode::SemiAuto), &wild);

    // Counted before the automatic fights, then compared twice: with the live bag, and with the
    // bag after coming back.
    const int tonics = ItemUseService::Count("bond_tonic");
    Choose(AutoMode::FullAuto);
    StandBy("Wild_Mosslings");
    UntilToast("Tamer reached Lv 2!", 300);
    EXPECT_EQ(Tamer().Level, 2);
    EXPECT_GT(Partner().Level, 1);
    Until([&] { return ItemUseService::Count("bond_tonic") > tonics; }, "loot", 300);
    Settle();
    Reenter();
    EXPECT_GT(ItemUseService::Count("bond_tonic"), tonics);
}

TEST_F(FightJourney, EachStarterWinsItsFirstFightsWithoutItems) {
    save.ownedMembers = {"embit", "ripplet", "zephyl", "pebbur", "floret"};
    Enter();
    auto& party = The<game::PartyFieldController>();
    for (const std::string& starter : game::GameTables().progression.starters) {
        // A starter that waits in the box needs a free place first, so the member in slot 0 goes
        // out. The && matters: the starter is moved in after the first move has succeeded. Its
        // index is looked up afterwards, since the moves change the places.
        if (party.IsStored(starter)) ASSERT_TRUE(party.MoveToBox(0) && party.MoveToTeam(starter));
        party.TrySwap(party.IndexOf(starter));
        Choose(AutoMode::FullAuto);
        StandBy("Wild_Mosslings");
        // The count of kills runs on through the loop, so each starter is measured from where the
        // one before it stopped: a start at 3 means waiting for 6.
        const int kills = Record().stats.kills;
        Until([&] { return Record().stats.kills >= kills + 3; }, starter + "'s third kill");
        // The kills would prove nothing about this starter if another member had taken its place
        // on the way.
        EXPECT_EQ(&Partner().Owner(), party.GetBody(party.IndexOf(starter)));
    }
    EXPECT_EQ(Record().stats.uses, 0);
}

TEST_F(FightJourney, APartnerEvolvesAtFifteenAndNotBefore) {
    save.tamer.level = 12;
    // One point of exp short of level 15, so the first reward tips it over and a single fight is
    // enough.
    save.monsters = {{.memberId = "embit", .level = 14, .exp = core::LevelRules::ExpToNext(14) - 1}};
    Enter();
    auto& forms = *Partner().Owner().Get<game::MonsterForms>();
    // At level 14 the key must do nothing, which shows that the later change of form comes from
    // the level.
    Press(Key::F);
    EXPECT_EQ(forms.Stage(), core::FormStage::Sprout);

    StandBy("Wild_Mosslings");
    Tap("Attack");
    UntilToast("Embit can now become Cindervix!");
    const int attack = Partner().EffectiveAttack();
    Press(Key::F);
    EXPECT_EQ(forms.Stage(), core::FormStage::Bloom);
    EXPECT_GT(Partner().EffectiveAttack(), attack);
    Settle();
    Reenter();
    EXPECT_EQ(Partner().Level, 15);
    // `forms` belongs to the partner from before Reenter, so the component is fetched again from
    // the new one.
    EXPECT_TRUE(Partner().Owner().Get<game::MonsterForms>()->IsUnlocked(core::FormStage::Bloom));
}

TEST_F(FightJourney, APartnerIsRescuedThenFaintsAndHatchesAgain) {
    save.monsters = {{.memberId = "embit", .level = 4, .bondLevel = 2}};
    Enter();
    // Far more damage than a partner of level 4 can take, and with no attacker, so the fall
    // doesn't depend on a fight.
    Partner().ApplyDamage(nullptr, 9999);
    Press(Key::Digit1);
    UntilToast("Embit got back up!");
    Partner().ApplyDamage(nullptr, 9999);
    UntilToast("Embit turned into an egg in your bag (hatches in 26:00)");
    EXPECT_EQ(Tamer().Hp(), 96);

    Settle();
    Reenter();
    EXPECT_EQ(The<game::PartyFieldController>().ActiveBody(), nullptr);
    // The 26:00 of the notice in seconds, 1560. The egg has to go on hatching in a session other
    // than the one it was laid in.
    Skip(26 * 60);
    UntilToast("Embit hatched and is back on your team!");
    Wait(1);
    // The hatched partner starts over at level 1, not at the 4 it fell with.
    EXPECT_EQ(Partner().Level, 1);
    Settle();

    // Both are hurt first, or the check on healing would pass without any. Two full fractions make
    // 1 + 1 = 2, so one of them healed alone is not enough.
    Partner().ApplyDamage(nullptr, 30);
    Tamer().ApplyDamage(nullptr, 30);
    StandBy("Incubator");
    EXPECT_EQ(Partner().Hp01() + Tamer().Hp01(), 2.f);
    Settle();
}

// Two hops of 0.16 m in 0.7 s, whatever the feet make of the ground meanwhile.
TEST_F(FightJourney, ACheerHopsTwiceAndLandsWhereItRose) {
    Enter();
    // Heights are taken from the model's local position, relative to its parent, so slopes under
    // the tamer don't enter the curve.
    const engine::Entity& model = The<game::TamerAppearance>().CurrentAnimator()->Owner();
    const float rest = model.LocalPosition().y;
    ASSERT_TRUE(The<game::TamerCombat>().UseSkill(TamerSkill::Cheer));
    std::vector<float> heights;
    for (int frame = 0; frame < 48; ++frame) {
        Step();
        heights.push_back(model.LocalPosition().y - rest);
    }
    int tops = 0;
    // Counts the local peaks. Strictly above the sample before but only not below the one after,
    // so a flat top counts once: in .10, .16, .16, .10 the first .16 is a peak and the second is
    // not.
    for (std::size_t i = 1; i + 1 < heights.size(); ++i)
        tops += heights[i] > heights[i - 1] && heights[i] >= heights[i + 1];
    EXPECT_EQ(tops, 2);
    EXPECT_NEAR(std::ranges::max(heights), .16f, .005f);
    EXPECT_NEAR(heights.back(), 0.f, 1e-4f);
}

TEST_F(FightJourney, ATamerWhomTheMonstersBringDownWakesAtTheRestPoint) {
    Enter();
    // In Manual the tamer doesn't fight back by itself, so the monsters get to win.
    Choose(AutoMode::Manual);
    StandBy("Wild_Ripplets");
    UntilToast("knocked out", 200);
    EXPECT_EQ(Tamer().Hp01(), 1.f);
    // The rest point lies near the origin, so a short distance from it shows that the tamer was
    // moved away from the monsters.
    EXPECT_LT(glm::length(Tamer().Position()), 10.f);
    Settle();
}

}  // namespace
}  // namespace test
