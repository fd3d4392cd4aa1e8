/*
 * Plays the party as a player would: a test fills the save, enters the field, then presses keys,
 * taps or pushes the stick and lets time pass before it looks at the bodies, slots and notices.
 * The save has to be filled before Enter, because the team is built from it. A swap, its cooldown
 * and the end of a form take time, so the waits between the steps are part of what is tested and
 * can't be shortened freely.
 */
#include "game/field/items/ItemUseService.h"
#include "game/field/party/MonsterForms.h"
#include "journeys/FieldJourney.h"

namespace test {

using engine::Key, engine::Vec3;
using PartyJourney = FieldJourney;

TEST_F(PartyJourney, APartnerFollowsSwapsAndIsSteered) {
    save.ownedMembers = {"embit", "zephyl"};
    Enter();
    Walk(-20, -20);
    Wait(1);
    EXPECT_LT(glm::distance(Partner().Position(), Vec3(-20, 0, -20)), 2.f);

    Press(Key::Tab);
    Wait(1);
    EXPECT_EQ(Partner().displayName, "Zephyl");
    Press(Key::Q);
    const Vec3 start = Partner().Position();
    Press(Key::W, 2);
    Wait(1);
    // Two seconds of steering at 4.4 m/s make 8.8 m.
    EXPECT_NEAR(glm::distance(Partner().Position(), start), 8.8f, .5f);
    // A mix factor below 0 goes past the first point, away from the second: half of the 8.8 m
    // walked is added, so the goal lies about 4.4 m further along the same line.
    const Vec3 goal = glm::mix(Partner().Position(), start, -.5f);
    Tap(OnScreen(goal));
    Wait(3);
    EXPECT_LT(glm::distance(Partner().Position(), goal), .5f);
    EXPECT_LT(glm::distance(Tamer().Position(), Partner().Position()), 3.1f);
}

TEST_F(PartyJourney, ASwapThatIsCutShortLeavesOneWholeBody) {
    save.ownedMembers = {"embit", "zephyl", "pebbur"};
    Enter();
    auto& party = The<game::PartyFieldController>();
    // Taken before the swap, since ActiveBody answers with another body later. The checks at the
    // end need this one.
    const engine::Entity& first = *party.ActiveBody();
    Press(Key::Tab);
    // After a tenth of a second the swap is still under way, so the kill strikes in the middle of
    // it.
    Wait(.1);
    party.ActiveBody()->Get<game::Combatant>()->Kill();
    Wait(1);

    EXPECT_EQ(party.Owner().GetAllInChildren<game::FieldMember>().size(), 1);
    EXPECT_EQ(Partner().displayName, "Pebbur");
    // The swap moves and shrinks the visual. If cutting it short left an offset or a smaller scale
    // behind, the first partner would look wrong the next time it comes out.
    EXPECT_EQ(first.Child("Visual")->LocalPosition(), Vec3(0));
    EXPECT_EQ(first.Child("Visual")->LocalScale(), Vec3(1));
}

TEST_F(PartyJourney, TheBoxTakesWhomTheTeamCanSpareAndTabPassesOverEggs) {
    // Five are owned and the team holds four, so one has to start in the box.
    save.ownedMembers = {"astrowl", "embit", "pebbur", "ruby_beetle", "obsidon"};
    Enter();
    auto& party = The<game::PartyFieldController>();
    // An accepted move gives an empty text, so every check below can compare against one string.
    const auto refusal = [](const base::Result<>& move) { return move ? std::string() : move.error().message; };
    const int pebbur = party.SlotOfSpecies("pebbur"), beetle = party.SlotOfSpecies("ruby_beetle"),
              obsidon = party.SlotOfSpecies("obsidon");
    EXPECT_THAT(Record().storedMembers, testing::ElementsAre("astrowl")) << "The highest slot does not fit";

    party.MarkFainted(beetle);
    Press(Key::Tab);
    Wait(.1);
    EXPECT_EQ(party.Roster().ActiveIndex(), pebbur);
    Wait(1);
    // About 1.1 s after the first swap this press is refused. The next one, about 2.2 s after it,
    // is accepted.
    Press(Key::Tab);
    Wait(.1);
    EXPECT_EQ(party.Roster().ActiveIndex(), pebbur) << "Not before the cooldown";
    Wait(1);
    Press(Key::Tab);
    Wait(.1);
    EXPECT_EQ(party.Roster().ActiveIndex(), obsidon) << "Past the egg";
    Wait(2.1);
    Press(Key::Tab);
    Wait(1);
    EXPECT_EQ(party.Roster().ActiveIndex(), 0);

    EXPECT_EQ(refusal(party.MoveToBox(1)), "This slot is empty");
    EXPECT_EQ(refusal(party.MoveToBox(beetle)), "It's an egg right now and can't be stored in the Monster Box");
    // Slot 0 is refused here for being active, while others are still in the team. Once it is the
    // last one left, the same call is refused for the team's size instead.
    EXPECT_EQ(refusal(party.MoveToBox(0)), "The active partner can't be stored. Switch in another one first");
    EXPECT_EQ(refusal(party.MoveToTeam("embit")), "This monster isn't in the Monster Box");
    EXPECT_EQ(refusal(party.MoveToBox(pebbur)), "");
    EXPECT_EQ(refusal(party.MoveToBox(obsidon)), "");
    party.ReviveSlot(beetle);
    EXPECT_EQ(refusal(party.MoveToBox(beetle)), "");
    EXPECT_EQ(refusal(party.MoveToBox(0)), "Your team needs at least 1 monster");
    // The box keeps the order in which its monsters came in.
    EXPECT_THAT(Record().storedMembers, testing::ElementsAre("astrowl", "pebbur", "obsidon", "ruby_beetle"));

    // Embit and these three fill the four places, which leaves none for the fifth.
    for (const char* id : {"obsidon", "pebbur", "ruby_beetle"}) EXPECT_EQ(refusal(party.MoveToTeam(id)), "") << id;
    EXPECT_EQ(refusal(party.MoveToTeam("astrowl")),
              "Team is full (4 monsters). Store one in the Monster Box first, or swap");
    Settle();
}

TEST_F(PartyJourney, AFallGrievesTheTamerAndLaysAnEggAndATonicMendsTheNext) {
    save.ownedMembers = {"embit", "zephyl"};
    save.items = {{"bond_tonic", 1}};
    Enter();
    auto& items = The<game::ItemUseService>();
    EXPECT_FALSE(items.CanUse("bond_tonic")) << "At full health";

    // Grief takes 19 of these 20 HP and leaves 1. With 1 HP at the second fall there is nothing to
    // take, so neither a loss nor a grief notice follows.
    Tamer().SetNetworkHp(20);
    Partner().Kill();
    UntilToast("Embit turned into an egg in your bag (hatches in 30:00). Items can speed up hatching");
    UntilToast("The Tamer grieves as Embit falls  HP -19");
    EXPECT_EQ(Tamer().Hp(), 1);

    Wait(1);
    game::Combatant& zephyl = Partner();
    zephyl.SetNetworkHp(1);
    ASSERT_TRUE(items.Use("bond_tonic"));
    // The tonic gives back 40% of the maximum, rounded up: with a maximum of 101 that is 40.4, so
    // 41, and 1 HP becomes 42.
    EXPECT_EQ(zephyl.Hp(), 1 + static_cast<int>(std::ceil(.4f * static_cast<float>(zephyl.maxHp))));
    UntilToast("Zephyl recovered with a Bond Tonic");

    Tamer().SetNetworkHp(1);
    zephyl.Kill();
    EXPECT_THAT(toasts, testing::Not(testing::Contains(testing::HasSubstr("grieves as Zephyl"))));
    EXPECT_EQ(Tamer().Hp(), 1);
    UntilToast("Zephyl turned into an egg in your bag");
    EXPECT_EQ(The<game::PartyFieldController>().ActiveBody(), nullptr);
    Settle();
}

TEST_F(PartyJourney, ABloomLastsUntilItIsRevertedOrSwappedOutAndThenWaitsOutItsCooldown) {
    using core::FormStage;
    save.ownedMembers = {"embit", "zephyl"};
    Enter();
    // Belongs to the first partner and stays valid while that one is swapped out, so its stage can
    // be read while it is hidden.
    auto& forms = *Partner().Owner().Get<game::MonsterForms>();
    forms.Unlock(FormStage::Bloom);
    forms.Unlock(FormStage::Sprout);
    ASSERT_TRUE(forms.Toggle());
    EXPECT_EQ(Partner().AttackMultiplier, 1.6f);
    ASSERT_TRUE(forms.Toggle());
    EXPECT_EQ(std::tuple(forms.Stage(), Partner().AttackMultiplier), std::tuple(FormStage::Sprout, 1.f));
    EXPECT_NEAR(forms.CooldownRemaining(), 3.5f, .05f);
    EXPECT_FALSE(forms.Toggle());
    // Just longer than the 3.5 s of cooldown that reverting started.
    Wait(3.6);
    ASSERT_TRUE(forms.Toggle());

    Press(Key::Tab);
    Wait(2.1);
    EXPECT_EQ(forms.Stage(), FormStage::Sprout) << "Hidden";
    Press(Key::Tab);
    Wait(.5);
    EXPECT_EQ(&Partner().Owner(), &forms.Owner());
    // 2.1 and .5 s have passed since the key was pressed, but the form ends only .25 s into the
    // swap. Of the 3.5 s about 1.15 are left.
    EXPECT_NEAR(forms.CooldownRemaining(), 3.5f - 2.6f + .25f, .1f) << "From when it shrank away";
    Wait(1);
    Partner().SetNetworkHp(0);
    EXPECT_FALSE(forms.CanEvolve()) << "At 0 HP";
}

TEST_F(PartyJourney, TheSteeredPartnerGoesAtTheSticksPaceAndATamerFarBehindIsBroughtUp) {
    save.ownedMembers = {"embit", "zephyl"};
    Enter();
    Press(Key::Tab);
    // Pressed in the same moment as the swap, when steering isn't possible yet. The same key works
    // a second later.
    Press(Key::Q);
    UntilToast("You can't control your partner right now");
    Wait(1);
    Press(Key::Q);
    const Vec3 start = Partner().Position();
    PushStick({0.f, .5f}, 1);
    EXPECT_NEAR(engine::FlatDistance(Partner().Position(), start), 2.2f, .3f) << "Half of 4.4 m/s";

    The<game::TamerMotor>().Agent().Warp({-20.f, 0.f, -20.f});
    ASSERT_GT(engine::FlatDistance(Tamer().Position(), Partner().Position()), 18.f);
    // Too short to walk more than 18 m, so the tamer must have been moved there at once.
    Wait(.1);
    EXPECT_LT(engine::FlatDistance(Tamer().Position(), Partner().Position()), 3.5f);
}

}  // namespace test
