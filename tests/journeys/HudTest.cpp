#include "drive/Sight.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/SpPool.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/ui/hud/items/QuickItemBar.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Key, engine::Vec3;

class HudJourney : public FieldJourney {
protected:
    static int Count(std::string_view itemId) { return The<game::SaveSession>().Inventory.Count(itemId); }
};

TEST_F(HudJourney, AFightIsFoughtFromItAndItsQuestClaimed) {
    save.ownedMembers = {"embit", "ripplet"};
    Enter();
    Tap("AUTO : Semi");
    Tap("AUTO : Full");
    EXPECT_EQ(game::BattleSettings::Mode, game::AutoMode::Manual);
    StandBy("Wild_Mosslings");
    Tap("Attack");
    Until("Wild Mossling");
    for (const std::string skill : {"Cheer", "Guard", "Hex"}) {
        Tap(skill);
        EXPECT_TRUE(Shown(skill + "/CooldownText")) << skill;
    }
    Until([this] { return Shown("Skill1/Cooldown") || (Tap("Skill1"), false); }, "the partner's skill");
    EXPECT_LT(Partner().Owner().Get<game::SpPool>()->Current(), 100);
    Until([] { return engine::World::Current().Find("DamageNumbers")->GetInChildren<engine::Text>(); }, "a number");
    Look("fight");
    Until([] { return Record().purse.gold > 0; }, "the coins");

    Tap("PartySlot_2");
    Until("Ripplet");
    Wait(6);
    Press(Key::Tab);
    Until("Embit");

    game::BattleSettings::Mode = game::AutoMode::FullAuto;
    Until([] { return Shown("QuestBadge"); }, "a finished quest", 400);
    StandAt({});
    Tap("Menu_ภารกิจ");
    Tap("(1)");
    Look("quests");
    Tap("Claim reward");
    Until([] { return !Shown("QuestBadge"); }, "the badge to clear", 2);
    Tap("Careers");
    Look("careers");
    Settle();
}

TEST_F(HudJourney, AQuickSlotIsUsedReassignedAndKept) {
    save.startingItemsGranted = true;
    save.items = {{"nest_slot", 2}};
    Enter();
    Tap("QuickItemBar/Item4");
    EXPECT_EQ(Count("nest_slot"), 1);

    Hold("QuickItemBar/Item1", 1);
    Look("picker");
    Tap("Nest Slot");
    Settle();
    Reenter();
    Press(Key::Digit1);
    EXPECT_EQ(Count("nest_slot"), 0);

    Tap("Menu_เมนู");
    Tap("Quick items");
    Tap("ItemRow0/Change");
    Tap("None (empty slot)");
    EXPECT_EQ(game::QuickItemBar::Instance()->GetItem(0), "");
    Look("quick-items");
    Settle();
}

TEST_F(HudJourney, ATapOnTheWorldMapWalksThere) {
    Enter("Tirvast_SecretForest");
    const Vec3 start = Tamer().Position();
    Tap("Minimap");
    Look("map");
    Tap(*Sight::PointOf("PlayerMarker") + Vec2(0, -25));
    Wait(12);
    EXPECT_LT(Tamer().Position().z, start.z - 10);
}

TEST_F(HudJourney, TheStickWalksTheDanceButtonDancesAndTheGreatestPurseIsCountedRight) {
    options.platform = engine::PlatformKind::Phone;
    Enter();
    const Vec2 stick = *Sight::PointOf("Joystick");
    Drag(stick, stick + Vec2(0, 400), 2);
    EXPECT_GT(glm::length(Tamer().Position()), 4.f);
    Wait(1);
    Tap("Dance");
    Wait(1);
    EXPECT_TRUE(The<game::TamerAppearance>().CurrentAnimator()->StateName().starts_with("Dance"));

    Record().purse.gold = std::numeric_limits<int>::max();
    Until("2,147,483,647");
}

}  // namespace
}  // namespace test
