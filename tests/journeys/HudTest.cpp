/*
 * Plays through the heads-up display by the names and captions of its elements, and checks that
 * what is shown agrees with the state behind it. State is set directly, through `save`, the party
 * or the combatants, where reaching it by play would take long; the control under test is still
 * tapped, held or pressed. Look calls mark the screens worth a picture and come at points where
 * the screen is settled in the state of interest.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/SpPool.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/state/GameMessages.h"
#include "game/ui/hud/items/QuickItemBar.h"
#include "inspect/Sight.h"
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
    game::BattleSettings::Mode = game::AutoMode::Manual;
    StandBy("Wild_Mosslings");
    Tap("Attack");
    Until("Wild Mossling");
    Tap("Cheer");
    Until("Fired up!");
    // Taps again at each poll until the cooldown appears, since the skill may not be ready at the
    // first try. The comma yields false after a tap, so success is always seen by a later poll and
    // not assumed from the tap.
    Until([this] { return Shown("Skill1/Cooldown") || (Tap("Skill1"), false); }, "the partner's skill");
    EXPECT_LT(Partner().Owner().Get<game::SpPool>()->Current(), 100);
    // The pointer serves as the condition: null until some number hangs under DamageNumbers.
    Until([] { return engine::World::Current().Find("DamageNumbers")->GetInChildren<engine::Text>(); }, "a number");
    Look("fight");
    Until([] { return Record().purse.gold > 0; }, "the coins");

    Tap("PartySlot_2");
    Until("Ripplet");
    Wait(6);
    Press(Key::Tab);
    Until("Embit");

    // From here the fights run by themselves, to finish a quest without further taps.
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

// Runs the same test once by keys and once by pointer: a parameter of true presses the key, false
// taps the button. A control has to work both ways to pass.
class HudControlsJourney : public HudJourney, public testing::WithParamInterface<bool> {
protected:
    void Use(std::string_view button, Key key) { GetParam() ? Press(key) : Tap(button); }
};

TEST_P(HudControlsJourney, EveryCombatControlDoesItsWork) {
    save.tamer.level = 20;
    // At level 15 with Bloom already unlocked, the change of form lacks nothing but energy, which
    // is given by hand below.
    save.monsters = {{.memberId = "embit", .level = 15, .highestUnlocked = core::FormStage::Bloom}};
    Enter();
    Use("Auto", Key::T);
    Use("Auto", Key::T);
    Until("AUTO : Manual");
    Use("Attack", Key::Space);
    // Attacking is tried before any monster is near, so the answer is a notice instead of a
    // target.
    Until("No monsters nearby");

    Partner().Owner().Get<game::MonsterForms>()->Energy().Gain(100);
    Until([] { return Shown("Form/Glow"); }, "the form button's glow");
    // The lock is checked before and after the change, so it has to be the new form that opens the
    // second skill.
    EXPECT_TRUE(Shown("Skill2/Lock"));
    Use("Form", Key::F);
    Until("Revert");
    EXPECT_FALSE(Shown("Skill2/Lock"));

    StandBy("Wild_Ripplets");
    Use("Attack", Key::Space);
    game::Combatant& wild = *engine::Ref<game::Combatant>(The<game::TamerCombat>().Target());
    // Gives the target enough health to outlast all six actions. maxHp has to be set first,
    // because the next line fills the health up to it.
    wild.maxHp = 100'000;
    wild.SetNetworkHp(wild.maxHp);
    Until([&] { return wild.Hp01() < 1; }, "the first blow");
    // The first pair is spelled out because the type of the list is deduced from it; the braced
    // ones after it have no type of their own.
    for (const auto& [skill, key] : {std::pair<std::string, Key>("Skill1", Key::Z),
                                     {"Skill2", Key::X},
                                     {"Cheer", Key::C},
                                     {"Guard", Key::V},
                                     {"Hex", Key::B},
                                     {"Capture", Key::E}}) {
        // A full pool rules out a refusal for lack of Sp. The cooldown must be absent before the
        // press, so that the one seen afterwards can only come from it.
        The<game::TamerCombat>().Pool().Refill();
        Wait(1);
        EXPECT_FALSE(Shown(skill + "/Cooldown")) << skill;
        Use(skill, key);
        // Capture may answer with its progress text instead of a cooldown, so either one counts.
        Until([&] { return Shown(skill + "/Cooldown") || Sees("Capturing"); }, skill, 1);
    }
    Look("capture");
    Until([this] { return !Sees("Capturing"); }, "the end of the capture");
    Use("ControlSwitch", Key::Q);
    Until("Control Tamer");
    Look("steering");
}

INSTANTIATE_TEST_SUITE_P(By, HudControlsJourney, testing::Bool(),
                         [](const auto& run) { return run.param ? "Keys" : "Pointer"; });

TEST_F(HudJourney, AFallenPartnerCallsForHelpAndThenShowsAsAnEgg) {
    save.ownedMembers = {"embit", "ripplet", "zephyl", "pebbur"};
    Enter();
    Partner().ApplyDamage(nullptr, 9999);
    Until("Help! 4s");
    Look("rescue");
    // The item has to be used while the call for help is still counting down.
    Tap("QuickItemBar/Item1");
    UntilToast("Embit got back up!");
    Look("toast");
    EXPECT_FALSE(Shown("Item1/Rescue"));

    Partner().ApplyDamage(nullptr, 9999);
    UntilToast("Embit turned into an egg");
    Wait(8);
    Look("fallen-egg");
    EXPECT_TRUE(Shown("PartySlot_1/Content/StatusChip"));
    Tap("PartySlot_1");
    // The next member took over when the first one fell. Tapping the egg's slot must not bring the
    // egg into the field, so the partner is still Ripplet.
    Wait(1);
    EXPECT_EQ(Partner().displayName, "Ripplet");
}

TEST_F(HudJourney, AFloodOfNoticesShowsTheLastFourInTurn) {
    Enter();
    // A notice left over from entering would push back the timing of the ones posted below.
    Until([] { return !Shown("Toast/Back"); }, "quiet");
    // All six are posted at once, and the queue keeps the newest four, so 1 and 2 are dropped.
    for (int number = 1; number <= 6; ++number) game::GameMessages::Post(fmt::format("Notice {}", number));
    for (int number = 3; number <= 6; ++number) {
        // Looks at the middle of each notice's 2.5 s: number 3 at 1.25 s, 4 at 3.75 s, 5 at 6.25 s
        // and 6 at 8.75 s. The last ends at 10 s, and the check for quiet comes at 10.2 s.
        Wait(1.25);
        EXPECT_TRUE(Sees(fmt::format("Notice {}", number)));
        Wait(1.25);
    }
    Wait(.2);
    EXPECT_FALSE(Shown("Toast/Back"));
}

TEST_F(HudJourney, AQuickSlotIsUsedReassignedAndKept) {
    // With the starting items marked as given, the bag holds just the two slots listed here, and
    // the counts go 2, 1, 0.
    save.startingItemsGranted = true;
    save.items = {{"nest_slot", 2}};
    Enter();
    Tap("QuickItemBar/Item4");
    EXPECT_EQ(Count("nest_slot"), 1);

    Hold("QuickItemBar/Item1", 1);
    // Index 0 is the slot that the interface calls Item1.
    Look("picker", [] { game::QuickItemBar::Instance()->OpenPicker(0); });
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Picker"));
    Hold("QuickItemBar/Item1", 1);
    Tap("Nest Slot");
    Settle();
    Reenter();
    // The key uses whatever the first slot holds, so this shows that the new assignment was kept.
    Press(Key::Digit1);
    EXPECT_EQ(Count("nest_slot"), 0);

    Tap("Menu_เมนู");
    Tap("Quick items");
    Tap("ItemRow0/Change");
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Picker"));
    EXPECT_TRUE(Shown("GameMenuPanel")) << "Escape closes only the picker over the menu";
    Tap("ItemRow0/Change");
    Tap("None (empty slot)");
    EXPECT_EQ(game::QuickItemBar::Instance()->GetItem(0), "");
    Look("quick-items");
    Settle();
}

TEST_F(HudJourney, TheWordUnderAMenuButtonPressesIt) {
    Enter();
    const Vec3 start = Tamer().Position();
    // Taps a point on the screen, not the button by name, so the label itself has to pass the
    // press on.
    Tap(*Sight::PointOf("Menu_กระเป๋า/Tag"));
    Wait(1);
    EXPECT_TRUE(Sees("3/100"));
    // Had the tap gone through to the ground, the tamer would have walked off during the wait.
    EXPECT_LT(engine::FlatDistance(Tamer().Position(), start), .1f);
}

TEST_F(HudJourney, AnEmptyPartnerCardSpeaksThePlayersLanguage) {
    Enter();
    Until("Unlock Lv 15");
    The<game::PartyFieldController>().MarkFainted(0);
    Until("No partner in the field");
    // The language changes while the display is open, so captions already on screen have to
    // follow.
    core::Loc::Set(core::Language::Thai);
    Until("ไม่มีคู่หูในสนาม");
    EXPECT_TRUE(Sees("ปลด Lv 15"));
    EXPECT_FALSE(Sees("Unlock Lv 15"));
    // The language is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    core::Loc::Set(core::Language::English);
}

TEST_F(HudJourney, ATapOnTheWorldMapWalksThere) {
    Enter("Tirvast_SecretForest");
    const Vec3 start = Tamer().Position();
    // The zoom button lies with the minimap, and a tap on it must not count as one on the map.
    Tap("ZoomOut");
    EXPECT_FALSE(Shown("MapWindow"));
    Tap("Minimap");
    Look("map");
    Press(Key::Escape);
    EXPECT_FALSE(Shown("MapWindow"));

    Tap("Minimap");
    // A point 35 above the player's marker on the map is further along negative z in the world,
    // hence the sign of the check below.
    Tap(*Sight::PointOf("PlayerMarker") + Vec2(0, -35));
    Wait(12);
    EXPECT_LT(Tamer().Position().z, start.z - 10);

    // Its ground is cut out of the walkable mesh, and a tap on its middle still walks there.
    const Vec3 incubator = engine::World::Current().Find("Incubator")->Position();
    TapOnTheMap(incubator);
    EXPECT_FALSE(Shown("MapWindow"));
    // Arriving within 6 is enough, as the middle itself can't be stood on.
    Until([&] { return engine::FlatDistance(Tamer().Position(), incubator) < 6; }, "the incubator", 40);
}

TEST_F(HudJourney, TheStickWalksWhileAFingerTurnsTheCameraAndAtRestTheTamerDances) {
    options.platform = engine::PlatformKind::Phone;
    Enter();
    const Vec2 stick = *Sight::PointOf("Joystick");
    const auto& camera = The<game::IsoCameraRig>();
    const float yaw = camera.targetYaw, distance = camera.targetDistance;
    // The second finger stays down on the stick while Drag moves the first, so both gestures
    // overlap.
    OtherFinger(engine::TouchPhase::Began, stick);
    OtherFinger(engine::TouchPhase::Moved, stick + Vec2(0, 400));
    Drag({500, 400}, {600, 400}, 2);
    OtherFinger(engine::TouchPhase::Ended, stick + Vec2(0, 400));
    EXPECT_GT(glm::length(Tamer().Position()), 6.f);
    EXPECT_GT(camera.targetYaw, yaw + 10);
    EXPECT_EQ(camera.targetDistance, distance) << "the two fingers are no pinch";
    Wait(1);
    Look("phone-hud");
    Tap("Dance");
    Wait(1);
    EXPECT_TRUE(The<game::TamerAppearance>().CurrentAnimator()->StateName().starts_with("Dance"));
}

TEST_F(HudJourney, TheGreatestPurseIsCountedRight) {
    Enter();
    // The largest int is also the longest amount the purse can show, so this tries both the
    // grouping and the room for it.
    Record().purse.gold = std::numeric_limits<int>::max();
    Until("2,147,483,647");
}

}  // namespace
}  // namespace test
