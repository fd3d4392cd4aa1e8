/*
 * Tests the keeper who opens the boss dungeons: how a run is named, when the keeper can be talked
 * to, and how a party goes in and comes back. Distances are measured along the way the keeper
 * faces, and they decide both whether the prompt shows and which party members may come along. The
 * party test follows one run from the keeper's window through the rift and back to the spot where
 * it began.
 */
#include "engine/navigation/Navigation.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/field/input/PromptBar.h"
#include "game/online/gate/BossDungeonGate.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/SocialParty.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/social/SocialJourney.h"

namespace test {
namespace {

using game::BossDungeon, game::BossDungeonGate, game::NetPresence;

class KeeperJourney : public SocialJourney {
protected:
    static engine::Vec3 Before(float metres) {
        const engine::Entity& keeper = The<BossDungeonGate>().Owner();
        return keeper.Position() + keeper.Forward() * metres;
    }
};

TEST(KeeperTest, ARunIsNamedByItsOwnerAndItsSecond) {
    constexpr base::Ticks Now{638'700'000'000'000'000};
    EXPECT_EQ(BossDungeonGate::InstanceId("", Now), "solo-2c4e0b80");
    // Without an owner the name says solo. Otherwise the dot is dropped and the last 24 characters
    // are kept: of the 28 that remain here, the leading "lost" goes.
    EXPECT_EQ(BossDungeonGate::InstanceId("lost0123456789.0123456789_abc", Now), "01234567890123456789_abc-2c4e0b80");
}

TEST_F(KeeperJourney, TheVolcanosKeeperTalksToThoseWhoStandNear) {
    Arrive(BossDungeon::All[1].originScene);
    const engine::Entity& keeper = The<BossDungeonGate>().Owner();
    const engine::Color glow = BossDungeon::All[1].glow;
    const engine::MaterialProperties& crystal =
        keeper.Descendant("KeeperCrystal")->Get<engine::MeshRenderer>()->overrides;
    EXPECT_EQ(*crystal.Find(engine::Property::BaseColor), Lerp(glow, engine::Color::White, .25f).Rgba());
    EXPECT_EQ(*crystal.Find(engine::Property::EmissionColor), (glow * .9f).Rgba());
    EXPECT_EQ(keeper.Descendant("Name")->LocalPosition().y, 3.7f);
    StandAt(Before(7));
    EXPECT_FALSE(Sees("to talk to the Rift Keeper"));
    // No walkable point may lie within 2 of the keeper's own position.
    EXPECT_FALSE(engine::Navigation::Sample(Before(0), 2.f)) << "The dais can be walked through";
    Walk(Before(4).x, Before(4).z);
    // Fills the chat log, handing the lines to this game directly, so that its overlap with the
    // prompt is tested with text in it.
    for (const char* line : {"first", "second", "third"}) game::NetChat::Received("Niran", line, false, "");
    Wait(.1);
    Look("keeper-prompt");
    const auto& log = *engine::World::Current().Find("NetChat")->GetInChildren<engine::Canvas>();
    EXPECT_FALSE(log.Owner()
                     .Child("ChatPanel/Log")
                     ->Get<engine::UiRect>()
                     ->OnScreen()
                     .Overlaps(game::PromptBar::OnScreen().at(0)));
    ExpectClearOfThePrompt();
    Press(engine::Key::R);
    EXPECT_TRUE(Sees("Boss: Pyroclast Drake  Lv 99"));
    EXPECT_TRUE(Sees("Going alone"));
    // Walking out of reach must close the open window, not just hide the prompt.
    StandAt(Before(7));
    EXPECT_FALSE(Sees("Going alone"));
}

TEST_F(KeeperJourney, APartyEntersTogetherWithoutItsStraggler) {
    Arrive(BossDungeon::All[0].originScene);
    Companion& ploy = Meet("Ploy");
    const engine::Vec3 gate = Before(4);
    StandAt(gate);
    // Ploy is already here, so this spot serves Niran alone. It puts him near enough to come
    // along, while Ploy stays where she started and becomes the straggler.
    ResumeAt(Before(22));
    Companion& niran = Meet("Niran");
    FormPartyWith(niran, "Niran");
    FormPartyWith(ploy, "Ploy");

    Tap("Press R or click to talk to the Rift Keeper");
    EXPECT_TRUE(Sees("Coming along: you, Niran\nToo far or in another map (won't come): Ploy"));
    Tap("Enter the dungeon");
    niran.Do("until Mali opened Rift of the Secret Forest · Fight the boss together? (19)");
    EXPECT_FALSE(ploy.Sees("Fight the boss"));
    EXPECT_THAT(ChatTexts(), testing::Contains("Asked 1 party member(s) to come into the dungeon"));
    niran.Do("tap Come along");
    // One other player in the rift's room means that Niran came and Ploy did not.
    Until([] { return NetPresence::Room().contains("-rift-") && NetPresence::OthersHere() == 1; }, "both in the rift");
    Until("Ploy  · other map");
    EXPECT_TRUE(game::SocialParty::IsMine(Player("Niran").PartyId()));

    BossDungeon::Leave();
    Until([] { return !game::SceneTravel::Busy(); }, "the way back");
    // The way back leads to the place before the keeper where Mali stood on entering, not to the
    // map's usual start.
    EXPECT_LT(engine::FlatDistance(Tamer().Position(), gate), 1.f);
}

}  // namespace
}  // namespace test
