#include "engine/assets/Scenes.h"
#include "engine/input/Input.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/field/growth/CareerService.h"
#include "game/field/items/BagActions.h"
#include "game/field/items/GachaService.h"
#include "game/field/items/WornGear.h"
#include "game/field/quests/QuestService.h"
#include "game/state/GameTables.h"
#include "game/world/town/ShopKeeper.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using core::QuestCatalog;
using engine::Key;
using game::BagActions, game::CareerService, game::GachaService, game::QuestService, game::ShopKeeper;
using testing::Contains, testing::HasSubstr;
using TownJourney = FieldJourney;

std::string Buy(std::string_view id) {
    return ShopKeeper::Buy(*game::GameTables().FindOffer(id));
}

TEST_F(TownJourney, AQuestFromRenIsAcceptedFinishedAndClaimed) {
    save.purse.gold = 150;
    Enter();
    The<game::SaveSession>().Persist();  // The first answer of a run announces nothing.
    StandBy("Ren");
    Until("Press Y or click to talk to Master Ren  (quest available)");
    engine::Input::SetTyping(true);
    Press(Key::Y);
    engine::Input::SetTyping(false);
    Settle();
    EXPECT_FALSE(QuestService::IsDone(*QuestCatalog::Get("s01")));
    Press(Key::Y);
    UntilToast("Quest complete: First steps in the Capital");

    const core::QuestDef& quest = *QuestCatalog::Get("n01");
    Tap("Row_n01/Action");
    Tap("Frame/Close");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Buy("bond_tonic"), "Bought Bond Tonic");
    EXPECT_EQ(Buy("bond_tonic"), "Not enough coins");
    Until("(reward ready)");

    // The answer to this talk replaces the list of quests while the claim is still on its way.
    game::ServerSync::Simple("talk", "npc", "ren");
    QuestService::Claim(quest, [](bool paid) { EXPECT_TRUE(paid); });
    UntilToast("Reward received");
    Settle();
    Reenter();
    EXPECT_TRUE(QuestService::IsClaimed("n01"));
    EXPECT_EQ(Record().purse.gold, quest.gold);
    EXPECT_EQ(Record().tamer.exp, quest.exp);
}

TEST_F(TownJourney, CareersAreLearnedForTheirPriceAndRise) {
    save.purse.gold = 200;
    save.tamer.level = 8;
    Enter();
    CareerService::Learn("harmonist", [](bool) {});
    CareerService::Learn("nestkeeper", [](bool) {});
    Settle();
    EXPECT_EQ(Record().purse.gold, 50);
    EXPECT_FALSE(CareerService::CanLearn("bondcatcher"));

    for (int i = 0; i < 100 && CareerService::Level("harmonist") < 2; ++i) {
        The<game::TamerCombat>().UseSkill(game::TamerSkill::Cheer);
        Wait(15);
    }
    UntilToast("Harmonist level 2!");
    Reenter();
    EXPECT_EQ(CareerService::Level("harmonist"), 2);
}

TEST_F(TownJourney, GearIsBoughtWornAndSoldAndAPartnerJoins) {
    save.purse.gold = 5000;
    Enter();
    int opened = 0;
    const auto listening = ShopKeeper::Opened.Subscribe([&](ShopKeeper&) { ++opened; });
    StandBy("Keeper");
    Until("Press R or click to enter the shop  ·  Partner Shop");
    Press(Key::R);
    EXPECT_EQ(opened, 1);
    Look("partner-shop");
    EXPECT_EQ(Buy("frostfin"), "Frostfin joined your team!");
    EXPECT_EQ(Buy("frostfin"), "Frostfin is already on your team");

    const core::ItemDefinition& sword = *game::GameTables().items.Get("traveler_weapon");
    const int attack = Partner().EffectiveAttack();
    Buy(sword.id);
    BagActions::ToggleEquip(sword);
    Settle();
    Reenter();
    EXPECT_GT(Partner().EffectiveAttack(), attack);
    EXPECT_THAT(game::WornGear::Current().Describe(), Contains(HasSubstr("Partner · Attack   <color=#2F7A2A>+")));
    EXPECT_FALSE(BagActions::Sell(sword));
    BagActions::ToggleEquip(sword);
    EXPECT_TRUE(BagActions::Sell(sword));
    Wait(1);
    EXPECT_EQ(Partner().EffectiveAttack(), attack);

    Settle();
    Reenter();
    EXPECT_EQ(Record().purse.gold, 700 + sword.sellPrice);
    EXPECT_THAT(Record().ownedMembers, Contains("frostfin"));
}

TEST_F(TownJourney, ATenPullIsPaidOnceAndSurvivesTheEndOfItsScene) {
    Enter();
    Settle();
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
    EXPECT_THAT(answers, testing::ElementsAre("You can't pull right now", "10", "Not enough gems (need 900)"));

    GachaService::Pull(banner, 1, note);
    ASSERT_TRUE(engine::Service<engine::Scenes>().LoadNow("Empty"));
    Settle();
    EXPECT_FALSE(GachaService::Pulling());
    Reenter();
    EXPECT_EQ(GachaService::Counter(banner.id).pulls, 11);
}

}  // namespace
}  // namespace test
