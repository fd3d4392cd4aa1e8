/*
 * Plays a visit to town from end to end: quests, careers, shops, gear, ten-pulls, prompts and
 * music. A test fills `save`, enters a scene, and then acts through keys and named controls or
 * calls the game's services directly. Purchases and claims show at once in the game's own record,
 * while the server answers later. So the tests about money and progress call Settle and then
 * Reenter, and their last checks read what survived that round. Exact sums rather than "at least"
 * are compared, so that a price or a reward counted twice shows up.
 */
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/field/growth/CareerService.h"
#include "game/field/items/GachaService.h"
#include "game/field/items/WornGear.h"
#include "game/field/quests/QuestGiver.h"
#include "game/field/quests/QuestService.h"
#include "game/state/GameTables.h"
#include "game/world/town/ShopKeeper.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using core::QuestCatalog;
using engine::Key;
using game::CareerService, game::GachaService, game::QuestService;
using testing::Contains, testing::ElementsAre, testing::HasSubstr;

class TownJourney : public FieldJourney {
protected:
    // The shop's key works from the place where the tamer stands, so the walk to the keeper has to
    // come before the press.
    void EnterShop(std::string_view keeper) {
        StandBy(keeper);
        Press(Key::R);
    }
    // Leaves the bag open with the name typed into its search. Callers go straight on to the
    // Details buttons without choosing a row, so the name has to be narrow enough to bring up the
    // item they mean.
    void FindInBag(std::string_view name) {
        Tap("Menu_กระเป๋า");
        Tap("Search");
        Type(name);
    }
};

TEST_F(TownJourney, AQuestFromRenIsAcceptedFinishedAndClaimed) {
    // Just enough for three tonics: four taps on Buy give three purchases, and at the end the
    // purse holds the quest's gold and nothing else, so 3 x 50 = 150 was spent.
    save.purse.gold = 150;
    Enter("Tirvast_Capital");
    The<game::SaveSession>().Persist();  // The first answer of a run announces nothing.
    StandBy("Ren");
    Until("Press Y or click to talk to Master Ren  (quest available)");
    // While the player types, Y is a letter and not a wish to talk. The first press must therefore
    // leave s01 undone; the second, with typing off, completes it.
    engine::Input::SetTyping(true);
    Press(Key::Y);
    engine::Input::SetTyping(false);
    Settle();
    EXPECT_FALSE(QuestService::IsDone(*QuestCatalog::Get("s01")));
    Press(Key::Y);
    UntilToast("Quest complete: First steps in the Capital");
    Tap("Row_n01/Action");
    Tap("Frame/Close");

    EnterShop("PartnerKeeper");
    // The fourth tap comes with an empty purse and must not bring a fourth toast.
    for (int tap = 0; tap < 4; ++tap) Tap("Offer_4/Buy");
    EXPECT_EQ(std::ranges::count(toasts, "Bought Bond Tonic"), 3);
    Tap("Panel/Close");
    StandBy("Ren");
    Until("(reward ready)");
    Press(Key::Y);
    Settle();

    // The answer to this talk replaces the list of quests while the claim is still on its way.
    Server().Stop();
    // The talk and the claim below are both made while the server is down, so failing calls belong
    // to the plan here. After the restart both have to get through, and the claim must find its
    // quest although the list was replaced in between.
    ExpectTrouble("cannot be reached");
    game::ServerSync::Simple("talk", "npc", "ren");
    Tap("Row_n01/Action");
    Server().Restart();
    UntilToast("Reward received");
    Settle();
    Reenter();
    const core::QuestDef& quest = *QuestCatalog::Get("n01");
    EXPECT_TRUE(QuestService::IsClaimed("n01"));
    // Equality matters: a claim sent again after the restart and paid twice would leave twice the
    // gold and experience.
    EXPECT_EQ(Record().purse.gold, quest.gold);
    EXPECT_EQ(Record().tamer.exp, quest.exp);
}

TEST_F(TownJourney, CareersAreLearnedForTheirPriceAndRise) {
    save.purse.gold = 200;
    save.tamer.level = 8;
    Enter();
    CareerService::Learn("harmonist", [](bool) {});
    // A second tap before the answer asks nothing, which the server would refuse.
    EXPECT_FALSE(CareerService::CanLearn("harmonist"));
    // This callback runs with false, unlike a sent request whose result is still open. The refusal
    // comes from the game's own check.
    CareerService::Learn("harmonist", [](bool learned) { EXPECT_FALSE(learned); });
    CareerService::Learn("nestkeeper", [](bool) {});
    Settle();
    // Of 200 coins 150 are gone after three calls. The repeated call for the harmonist has taken
    // no second price.
    EXPECT_EQ(Record().purse.gold, 50);
    EXPECT_FALSE(CareerService::CanLearn("bondcatcher"));

    // Cheering earns the career its experience. The loop ends as soon as level 2 is reached, and
    // the limit of 100 rounds, 1500 seconds of game time, turns a career that doesn't rise into a
    // failed test instead of an endless one.
    for (int i = 0; i < 100 && CareerService::Level("harmonist") < 2; ++i) {
        Tap("Cheer");
        Wait(15);
    }
    UntilToast("Harmonist level 2!");
    // The level is read again after a fresh entry, which shows that it was stored and not just
    // counted in the running game.
    Reenter();
    EXPECT_EQ(CareerService::Level("harmonist"), 2);
}

TEST_F(TownJourney, GearIsBoughtWornAndSoldAndAPartnerJoins) {
    // The sums below follow from this: Frostfin costs 4000 and the sword 300, so 5000 - 4300 = 700
    // remain. A second payment for the partner would not fit into that.
    save.purse.gold = 5000;
    Enter("Tirvast_Capital");
    StandBy("PartnerKeeper");
    Until("Press R or click to enter the shop  ·  Partner Shop");
    Press(Key::R);
    Look("partner-shop");
    // An offer made up by the test, for a partner that can't be bought. The refusal must come
    // before the price is taken, so the purse is compared right after it.
    const core::ShopOffer noBody{.kind = core::OfferKind::Partner, .id = "moonhare", .price = 100};
    EXPECT_EQ(game::ShopKeeper::Buy(noBody), "You can't buy this partner yet");
    EXPECT_EQ(game::SaveSession::Instance()->Data.purse.gold, 5000);
    Tap("Offer_2/Buy");
    UntilToast("Frostfin joined your team!");
    // The partner has already joined, so this tap must cost nothing; the 700 coins checked further
    // down depend on it.
    Tap("Offer_2/Buy");
    Tap("Panel/Close");

    const core::ItemDefinition& sword = *game::GameTables().items.Get("traveler_weapon");
    // Taken before the sword is bought. It serves twice: worn, the sword must raise the attack
    // above it, and taken off, the attack must return to exactly this value.
    const int attack = Partner().EffectiveAttack();
    EnterShop("GearKeeper");
    Tap("Offer_1/Buy");
    Tap("Panel/Close");
    FindInBag(sword.Name());
    Tap("Details/Equip");
    Settle();
    Reenter();
    EXPECT_GT(Partner().EffectiveAttack(), attack);
    EXPECT_THAT(game::WornGear::Current().Describe(), Contains(HasSubstr("Partner · Attack   <color=#2F7A2A>+")));

    FindInBag(sword.Name());
    // A sale takes two taps on the button. The same two taps are tried on the worn sword, where
    // they must leave the purse at 700, and on the sword taken off, where they bring its sell
    // price once.
    const auto sell = [this] {
        for (int tap = 0; tap < 2; ++tap) Tap("Details/Sell");
    };
    sell();
    EXPECT_EQ(Record().purse.gold, 700) << "what is worn is not for sale";
    // The same button takes off what is worn, which frees the sword for the sale.
    Tap("Details/Equip");
    sell();
    Wait(1);
    EXPECT_EQ(Partner().EffectiveAttack(), attack);

    Settle();
    Reenter();
    EXPECT_EQ(Record().purse.gold, 700 + sword.sellPrice);
    EXPECT_THAT(Record().ownedMembers, Contains("frostfin"));
}

TEST_F(TownJourney, TheShopPromptSpeaksOfTapsOnlyWhereThereIsNoKeyboard) {
    using enum engine::PlatformKind;
    // One row for each kind of device, with the words its prompt must begin with. The keyboard
    // decides: the two Web rows with a touch screen differ in nothing else, yet one says "Press R
    // or click" and the other "Tap".
    struct Device {
        engine::PlatformKind kind;
        bool touchScreen, keyboard;
        std::string_view lead;
    };
    const Device devices[] = {
        {Desktop, false, true, "Press R or click"},
        {Web, false, true, "Press R or click"},
        {Web, true, true, "Press R or click"},  // a laptop's touch screen
        {Web, true, false, "Tap"},              // a phone's browser
        {Phone, true, false, "Tap"},
    };
    Enter("Tirvast_Capital");
    StandBy("PartnerKeeper");
    for (const auto& [kind, touchScreen, keyboard, lead] : devices) {
        // The platform changes while the tamer stays beside the keeper, so the prompt has to
        // follow without the scene being entered again.
        engine::Platform& platform = engine::Platform::Current();
        platform.kind = kind;
        platform.touchScreen = touchScreen;
        platform.keyboard = keyboard;
        Until(fmt::format("{} to enter the shop  ·  Partner Shop", lead));
    }
}

TEST_F(TownJourney, TheNearKeeperIsOfferedAndAPartnerBoughtWithTheLastCoinsJoinsOnce) {
    // Exactly Frostfin's price, which an assertion confirms before the purchase. One payment
    // empties the purse, and a second could not be covered.
    save.purse.gold = 4000;
    Enter("Tirvast_Capital");
    engine::Entity& keeper = *engine::World::Current().Find("PartnerKeeper");
    // Measured anew at each use, because the tamer may come to stand slightly off the spot that
    // was asked for. The prompt is judged by the real distance.
    const auto flat = [&keeper] { return engine::FlatDistance(Tamer().Owner().Position(), keeper.Position()); };
    // One step on each side of the reach of 5.5: at 5.3 the prompt shows, at 5.7 it doesn't.
    for (const float away : {5.3f, 5.7f}) {
        StandAt(keeper.Position() - engine::Axis::Forward * away);
        EXPECT_EQ(Shown("~ShopPrompt/Canvas/Prompt"), flat() < 5.5f) << flat();
    }

    int opened = 0;
    const auto counting = game::ShopKeeper::Opened.Subscribe([&](game::ShopKeeper&) { ++opened; });
    StandAt(keeper.Position() - engine::Axis::Forward * 20.f);
    ASSERT_GT(flat(), 10.f);
    // Asked from afar, the shop can't open yet, but the wish is remembered for a while. Coming
    // near after 9 seconds still opens it; after 10.5 seconds, in the third try below, it has
    // lapsed. The second try, made within reach, opens at once.
    keeper.Get<game::ShopKeeper>()->RequestOpen(Tamer().Owner());
    Wait(9);
    StandAt(keeper.Position() - engine::Axis::Forward * 3.f);
    EXPECT_EQ(opened, 1) << "within reach while it was asked for";
    Tap("Panel/Close");
    keeper.Get<game::ShopKeeper>()->RequestOpen(Tamer().Owner());
    Wait(.1);
    EXPECT_EQ(opened, 2);
    Tap("Panel/Close");
    StandAt(keeper.Position() - engine::Axis::Forward * 20.f);
    keeper.Get<game::ShopKeeper>()->RequestOpen(Tamer().Owner());
    Wait(10.5);
    StandAt(keeper.Position() - engine::Axis::Forward * 3.f);
    EXPECT_EQ(opened, 2) << "too late";

    const auto& offers = keeper.Get<game::ShopKeeper>()->Offers();
    const core::ShopOffer& frostfin = *std::ranges::find(offers, "frostfin", &core::ShopOffer::id);
    const core::ShopOffer& tonic = *std::ranges::find(offers, "bond_tonic", &core::ShopOffer::id);
    ASSERT_EQ(Record().purse.gold, frostfin.price);
    EXPECT_EQ(game::ShopKeeper::Buy(frostfin), "Frostfin joined your team!");
    // By now the purse is empty, yet the answer names the partner already owned and not the lack
    // of coins. Ownership is therefore looked at before the price.
    EXPECT_EQ(game::ShopKeeper::Buy(frostfin), "Frostfin is already on your team");
    EXPECT_EQ(game::ShopKeeper::Buy(tonic), "Not enough coins");
    EXPECT_EQ(Record().purse.gold, 0);
    Settle();
    Reenter("Tirvast_Capital");
    EXPECT_EQ(Record().purse.gold, 0) << "the server took the price once";
    EXPECT_THAT(Record().ownedMembers, Contains("frostfin"));
}

TEST_F(TownJourney, TheWildFieldsPieceBeginsPastTheEastGateAndEndsOnlyWellBackInTown) {
    Enter("Tirvast_Capital");
    // Looping voices are the music; sounds that play once are left out. ElementsAre then demands a
    // single piece, so the callers wait until the old one has faded away.
    const auto music = [] {
        std::vector<std::string> pieces;
        for (const engine::Voice& voice : engine::Service<engine::Mixer>().Playing()) {
            if (voice.loop) pieces.push_back(voice.clip->Path());
        }
        return pieces;
    };
    // The order of the stops is the point. Going out, the piece changes between 125 and 127;
    // coming back, it still holds at 121 and changes by 119. The gap keeps the music from flipping
    // back and forth for someone who lingers at the gate.
    for (const auto& [x, piece] : {std::pair(125.f, "capitalDay"), std::pair(127.f, "wildFields"),
                                   std::pair(121.f, "wildFields"), std::pair(119.f, "capitalDay")}) {
        StandAt({x, 0.f, 3.f});
        ASSERT_NEAR(Tamer().Owner().Position().x, x, .2f);
        Wait(5);
        EXPECT_THAT(music(), ElementsAre(piece)) << x;
    }
}

TEST_F(TownJourney, ATenPullIsPaidOnceAndSurvivesTheEndOfItsScene) {
    Enter();
    Settle();
    // The gems are put into the server's record, and the game still holds its old number, so it
    // has to enter again before it can pull.
    Server().ChangeRecord(game::CloudSync::Accounts().PlayerId(),
                          [](core::SaveData& record) { record.purse.gems = 1000; });
    Reenter();
    const core::GachaBanner& banner = core::GachaRules::Dreamy();
    std::vector<std::string> answers;
    const auto note = [&](const base::Result<core::GachaResult>& result) {
        answers.push_back(result ? std::to_string(result->results.size()) : result.error().message);
    };
    GachaService::Pull(banner, 10, note);
    GachaService::Pull(banner, 1, note);
    Settle();
    GachaService::Pull(banner, 10, note);
    // The refusal stands first although its pull was asked for second: it is given at once, while
    // the ten-pull waits for the server. Then 1000 - 900 = 100 gems are left, too few for another
    // ten.
    EXPECT_THAT(answers, testing::ElementsAre("You can't pull right now", "10", "Not enough gems (need 900)"));

    GachaService::Pull(banner, 1, note);
    // The scene goes away while the single pull is still on its way. The pull must come to an end
    // all the same, and the counter must reach 10 + 1 = 11.
    ASSERT_TRUE(engine::Service<engine::Scenes>().LoadNow("Empty"));
    Settle();
    EXPECT_FALSE(GachaService::Pulling());
    Reenter();
    EXPECT_EQ(GachaService::Counter(banner.id).pulls, 11);
}

TEST_F(TownJourney, TheQuestPromptReachesFiveAndAHalfMetresAndYAsksOnce) {
    Enter();
    const engine::Vec3 ren = engine::World::Current().Find("Ren")->Position();
    // Either side of the reach of 5.5, judged by the distance where the tamer really stands.
    for (const float away : {5.4f, 5.6f}) {
        StandAt(ren + engine::Axis::Right * away);
        const float flat = engine::FlatDistance(Tamer().Owner().Position(), ren);
        EXPECT_EQ(Shown("~QuestPrompt/Canvas/Prompt"), flat < 5.5f) << flat;
    }
    int asked = 0;
    const auto counting = game::QuestGiver::OpenRequested.Subscribe([&](game::QuestGiver&) { ++asked; });
    StandAt(ren + engine::Axis::Right * 3.f);
    Press(Key::Y);
    Wait(.5);
    EXPECT_TRUE(game::QuestGiver::PanelOpen);
    EXPECT_FALSE(Shown("~QuestPrompt/Canvas/Prompt"));
    Press(Key::Y);
    EXPECT_EQ(asked, 1) << "the open quest log takes no second talk";
    Tap("Frame/Close");
    Wait(.2);
    // The prompt has to be back before the next checks, or they would find it hidden for the wrong
    // reason.
    ASSERT_TRUE(Shown("~QuestPrompt/Canvas/Prompt"));

    // The causes that hide the prompt are set by hand and one at a time. Each is put back before
    // the next, so that no check passes thanks to the one before it.
    game::ShopKeeper::PanelOpen = true;
    Wait(.1);
    EXPECT_FALSE(Shown("~QuestPrompt/Canvas/Prompt")) << "while a shop is open";
    game::ShopKeeper::PanelOpen = false;
    Record().prologueDone = false;
    Wait(.1);
    EXPECT_FALSE(Shown("~QuestPrompt/Canvas/Prompt")) << "before the story is done";
    Record().prologueDone = true;
}

TEST_F(TownJourney, MaysPromptNamesHerWithTheRewardThatWaits) {
    // n02 has its progress and has not been claimed, so it is the reward that waits; s04 is
    // claimed already and has nothing left to give.
    save.quests = {{.id = "s04", .progress = 1, .claimed = true}, {.id = "n02", .progress = 15}};
    Enter("Tirvast_Capital");
    StandBy("May");
    Until("Press Y or click to talk to May · Guild Clerk  (reward ready)");
    Look("quest-prompt");
}

}  // namespace
}  // namespace test
