/*
 * Plays the bag, the character screen, the shop and the gacha as a player does. A test prepares
 * the save, enters a scene with it, taps what it finds by entity name or by visible text, and then
 * checks the texts, the layout and the record. The save has to be complete before Enter, since the
 * game starts from it; later changes are read through Record or the game's own session. Expected
 * sizes and positions are in the interface's units and are written as the sums they come from.
 */
#include "engine/fields/Fields.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Text.h"
#include "game/field/combat/SpPool.h"
#include "game/field/items/BagActions.h"
#include "game/presentation/characters/CostumeDef.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/presentation/characters/TamerFace.h"
#include "game/state/GameTables.h"
#include "game/ui/bag/inventory/BagListing.h"
#include "game/ui/figure/LivePortrait.h"
#include "game/ui/figure/TamerPreview.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Key, testing::Contains, testing::ElementsAre, testing::IsEmpty;

// Starts with a tamer of level 12 and five stacks, which the bag counts as 5/100. The sword needs
// level 30, so it can be owned here but not worn. Tests that need other contents replace the items
// before they enter.
class BagJourney : public FieldJourney {
protected:
    BagJourney() {
        save.tamer.level = 12;
        // With this set the game grants no starting items, which would change the count.
        save.startingItemsGranted = true;
        save.items = {{"bond_tonic", 7},
                      {"nest_slot", 1},
                      {"traveler_weapon", 1},
                      {"traveler_cape", 2},
                      {"sword_eternal_light", 1}};
    }

    /// Taps the first cell, and tells whether the card then names this.
    bool FirstIs(std::string_view name) {
        Tap("Slot_0");
        return Sees(name);
    }
    static std::string Portrait() {
        // The look is a private matter of the portrait, so it is read through its described
        // fields. It names the outfit and then what is worn, as in
        // "female_adventure|traveler_cape".
        return *engine::ShowFields(The<game::LivePortrait>()).Find("shownLook")->As<std::string>();
    }
};

TEST_F(BagJourney, ItIsSearchedSortedAndFilteredAndTypingPlaysNoKeys) {
    Enter();
    Tap("Menu_กระเป๋า");
    EXPECT_TRUE(Sees("5/100"));
    EXPECT_TRUE(FirstIs("Sword of Eternal Light"));
    EXPECT_TRUE(Sees("Needs Lv. 30"));
    Look("bag");
    // Two taps reach a sort that puts the largest stack, the seven tonics, first.
    Tap("Sort");
    Tap("Sort");
    EXPECT_TRUE(FirstIs("Owned 7"));
    Tap("Sort");
    Tap("Order");
    EXPECT_TRUE(FirstIs("Bond Tonic"));
    // The filter moves on by one floor with each tap, and the sword still passes the fourth.
    for (int floor = 1; floor <= 4; ++floor) Tap("Filter");
    EXPECT_TRUE(FirstIs("Sword of Eternal Light"));
    Tap("Tabs/Tab2");
    EXPECT_TRUE(Sees("No items"));
    Tap("Filter");
    Look("bag-filtered");

    // The place is noted before typing, because W walks when no field has the keyboard.
    const engine::Vec3 stood = Tamer().Position();
    Tap("Search");
    // The spaces and capitals do not matter to the search.
    Type(" NEST ");
    EXPECT_TRUE(Sees("Nest Slot"));
    Look("bag-search");
    // These are keys of the game as well as letters: the nest slot must not be used up and the
    // tamer must not walk.
    Type("4wwww");
    EXPECT_TRUE(Sees("No items"));
    EXPECT_EQ(The<game::SaveSession>().Inventory.Count("nest_slot"), 1);
    EXPECT_EQ(Tamer().Position(), stood);
    Tap("Frame/Close");
    EXPECT_FALSE(Sees("5/100"));
    // The same key walks once the bag is closed, which proves that the check above could have
    // failed.
    Press(Key::W, .3);
    EXPECT_NE(Tamer().Position(), stood);
}

TEST_F(BagJourney, AnItemIsLockedWornAndSoldWithTwoTaps) {
    Enter();
    Tap("Menu_กระเป๋า");
    Tap("Search");
    // The search leaves the cloak as the item on show, so the taps on the details below act on it.
    Type("cloak");
    // Its main stat and one bonus: the card behind them ends a bonus row below the main one, and the text follows.
    const auto placed = [](std::string_view path) -> const engine::UiRect& {
        return engine::UiRect::Of(*engine::World::Current().Find(path));
    };
    EXPECT_EQ(placed("Facts/Card").Position().y, -84);
    // The card reaches from 84 down to 402, which makes it 318 high, and the description starts 8
    // below it at 410.
    EXPECT_EQ(placed("Facts/Card").Size().y, 298 + 54 + 48 - 4 + 6 - 84);
    EXPECT_EQ(placed("Facts/Description").Position().y, -(298 + 54 + 48 - 4 + 14));
    Look("item-detail");
    Tap("Details/Lock");
    Tap("Details/Sell");
    // A locked item is not even asked about.
    EXPECT_FALSE(Sees("Confirm sell?"));
    Tap("Details/Lock");

    Tap("Details/Sell");
    EXPECT_TRUE(Sees("Confirm sell?"));
    // The question lapses during this wait. The next tap therefore only asks again and the gold
    // stays at 0; the one after it sells.
    Wait(3);
    Tap("Details/Sell");
    EXPECT_EQ(Record().purse.gold, 0);
    Tap("Details/Sell");
    EXPECT_GT(Record().purse.gold, 0);

    Tap("Details/Equip");
    Until([] { return Portrait() == "female_adventure|traveler_cape"; }, "the new portrait", 1);
    Press(Key::Escape);
    EXPECT_FALSE(Sees("Unequip"));
    Settle();
    Reenter();
    // The record is read after entering again, so the worn cape must have been kept. One of the
    // two was sold, and the worn one still counts as owned.
    EXPECT_THAT(Record().equippedItems, ElementsAre("traveler_cape"));
    EXPECT_EQ(The<game::SaveSession>().Inventory.Count("traveler_cape"), 1);
}

TEST_F(BagJourney, AnEggCountsDownAndIsWarmedAndTheGridEndsInLockedCells) {
    // One stack fills Slot_0, so the egg that follows it is in Slot_1.
    save.items = {{"incubator_warmth", 2}};
    save.eggs = {std::make_shared<core::EggRecord>(core::EggRecord{
        .memberId = "floret", .durationTicks = base::Ticks(std::chrono::minutes(30)).count(), .captured = true})};
    Enter();
    Tap("Menu_กระเป๋า");
    // Cells are numbered from 0, so the last of 108 is Slot_107.
    EXPECT_TRUE(Shown("Slot_107"));
    EXPECT_FALSE(Shown("Slot_108"));
    Tap("Slot_1");
    EXPECT_TRUE(Sees("Egg: Floret"));
    // The reference turns false when its entity is destroyed, which would show a rebuilt cell.
    const engine::Ref<engine::Entity> icon = engine::World::Current().Find("Slot_1")->Child("Icon");
    // Five of the thirty minutes' seconds have to pass, and the limit of 6 leaves one to spare.
    Until([this] { return Sees("Hatches in  29:55"); }, "the countdown", 6);
    EXPECT_TRUE(icon) << "a countdown does not rebuild the grid";
    Look("egg");
    Tap("Details/Use");
    // The warmth takes the time from just under 30 minutes to just under 15. The last digit is
    // left open because the clock runs on.
    EXPECT_TRUE(Sees("Hatches in  14:5"));
    EXPECT_TRUE(Sees("(you have 1)"));

    Tap("Filter");
    EXPECT_FALSE(Sees("Egg: Floret"));
    // Without the egg the filtered grid is shorter: 30 cells, the last of them Slot_29.
    EXPECT_TRUE(Shown("Slot_29"));
    EXPECT_FALSE(Shown("Slot_30"));
    Settle();
}

// Under every sort the other direction is the exact reverse, and the newest comes first by the place in the bag, where
// the eggs follow the stacks.
TEST_F(BagJourney, TheOtherDirectionReversesTheWholeListAndEggsAreTheNewest) {
    // This is the highest level, which the bag's "MAX" at the end of the test depends on.
    save.tamer.level = 300;
    save.eggs = {std::make_shared<core::EggRecord>(core::EggRecord{
        .memberId = "floret", .durationTicks = base::Ticks(std::chrono::minutes(30)).count(), .captured = true})};
    Enter();
    game::BagListing listing;
    using Placed = std::pair<std::string, int>;
    // The pair holds the id and the place in the bag, so two entries with the same id would still
    // be told apart.
    const auto listed = [&] {
        std::vector<Placed> placed;
        for (const auto& entry : listing.Entries()) placed.emplace_back(entry.def.id, entry.order);
        return placed;
    };
    for (int sort = 0; sort < game::BagListing::SortModes; ++sort) {
        listing.sort = sort;
        listing.ascending = false;
        auto down = listed();
        listing.ascending = true;
        // Equal entries are covered too: a sort that left a tie as a, b in both directions would
        // fail, since the reversed list has b, a.
        std::ranges::reverse(down);
        EXPECT_EQ(listed(), down) << "sort " << sort;
    }
    listing.sort = game::BagListing::Newest;
    listing.ascending = false;
    const auto newest = listed();
    const int stacks = std::ssize(The<game::SaveSession>().Inventory.Stacks());
    ASSERT_FALSE(newest.empty());
    // With five stacks the only egg has place 6.
    EXPECT_EQ(newest.front(), Placed("egg:floret", stacks + 1));
    EXPECT_TRUE(std::ranges::is_sorted(newest, std::greater{}, &Placed::second));

    Tap("Menu_กระเป๋า");
    EXPECT_TRUE(Sees("Lv. 300"));
    EXPECT_TRUE(Sees("MAX"));
    Settle();
}

// The painting is 860 high for its 1672 pixels: the chosen slot's halo is a third larger than its frame, the icon of
// what is worn in it 0.7 of it, and the page's headings sit on their lines.
TEST_F(BagJourney, TheCharacterScreenPlacesItsSlotsAndHeadingsAsDrawn) {
    // The ring is owned and worn while the weapon is only owned, so slot 7 shows a worn piece and
    // slot 4 an empty frame.
    save.items = {{"traveler_ring", 1}, {"traveler_weapon", 1}};
    save.equippedItems = {"traveler_ring"};
    Enter();
    Tap("Menu_ตัวละคร");
    const auto area = [](std::string_view path) -> const engine::UiRect& {
        return engine::UiRect::Of(*engine::World::Current().Find(path));
    };
    constexpr float Painting = 860.f / 1672.f;
    // Both frames are 203 by 202 pixels in the painting, about 104.4 by 103.9 units on the screen.
    // The halo is then about 137.8 wide.
    const Vec2 weapon = Vec2(886 - 683, 384 - 182) * Painting, ring = Vec2(886 - 683, 1085 - 883) * Painting;
    // The products are not exact in floats, so a hundredth of a unit is allowed.
    const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(.01f))); };
    EXPECT_PRED2(near, area("Sheet/Glow").Size(), weapon * 1.32f);
    EXPECT_PRED2(near, area("Empty4").Size(), weapon * 1.04f);
    EXPECT_PRED2(near, area("Worn7").Size(), ring * .98f);
    EXPECT_PRED2(near, area("Worn7/Icon").Size(), ring * .7f);
    EXPECT_PRED2(near, area("Piece0/Icon").Size(), Vec2(60));
    for (const auto& [path, at, size] : {std::tuple{"StatsTitle", Vec2(60, -176), Vec2(440, 36)},
                                         {"OutfitTitle", Vec2(60, -560), Vec2(440, 36)},
                                         {"SlotTitle", Vec2(580, -94), Vec2(440, 48)},
                                         {"BagTitle", Vec2(580, -628), Vec2(450, 36)}}) {
        EXPECT_EQ(area(path).Position(), at) << path;
        EXPECT_EQ(area(path).Size(), size) << path;
    }
    EXPECT_TRUE(Sees("Weapon in your bag"));
    Look("character");
    Settle();
}

TEST_F(BagJourney, ThePreviewStaysCalmWhenTheTamerWincesAndTurnsWithADrag) {
    save.items = {{"traveler_ring", 1}};
    Enter();
    Tap("Menu_ตัวละคร");
    const engine::Entity& preview = *engine::World::Current().Find("TamerPreviewRig");
    // The overrides are returned by value, so the calm ones stay as they were while the face
    // changes.
    const auto face = [&] { return preview.Descendant("FaceOverlay")->Get<engine::Renderer>()->overrides; };
    const engine::MaterialProperties calm = face();
    // The wince is asked to last 5 seconds, longer than the waits below, so it is still on the
    // tamer when the preview is compared.
    The<game::TamerFace>().Show(game::FaceExpression::Hurt, 5);
    Tap("Hit7");
    Tap("Page/Equip");
    Until([] { return Portrait().ends_with("traveler_ring"); }, "the new portrait", 1);
    Wait(.4);
    EXPECT_EQ(face(), calm);

    const engine::Vec2 figure = engine::UiRect::Of(The<game::TamerPreview>().Owner()).OnScreen().Center();
    Drag(figure, figure + engine::Vec2(100, 0), .2);
    // The drag of 100 pixels turns the figure by 45 degrees from its rest at -18. Counted from 0
    // to 360 that is 297.
    EXPECT_NEAR(preview.Child("Holder")->Yaw(), 360 - 18 - 45, 5);
    Press(Key::Escape);
    // The rig is switched off and not destroyed, so the reference from above is still good.
    EXPECT_FALSE(preview.ActiveSelf());
    Settle();
}

TEST_F(BagJourney, GearFromTheShopsSecondPageIsWornOnTheCharacterScreen) {
    save.purse.gold = 200;
    Enter("Tirvast_Capital");
    StandBy("GearKeeper");
    Tap("or click");
    Look("shop");
    const engine::UiRect& panel = engine::UiRect::Of(*engine::World::Current().Find("ShopWindow/Panel"));
    // Positions are taken in the panel's own units, so they do not depend on the size of the
    // screen.
    const auto middle = [&](std::string_view path) {
        return panel.FromScreen(engine::UiRect::Of(*engine::World::Current().Find(path)).OnScreen().Center());
    };
    for (const auto& [path, right, size] : {std::tuple{"PagePrev", 215.f, Vec2(64, 56)},
                                            {"PageText", 285.f, Vec2(80, 56)},
                                            {"PageNext", 355.f, Vec2(64, 56)}}) {
        // The pager is measured from the middle of the title: it has the same height and lies 215
        // to 355 to the right.
        const Vec2 offset = middle(fmt::format("Pager/{}", path)) - middle("Panel/Title");
        EXPECT_NEAR(offset.x, right, .5f) << path;
        EXPECT_NEAR(offset.y, 0, .5f) << path;
        EXPECT_EQ(engine::UiRect::Of(*engine::World::Current().Find(path)).Size(), size) << path;
    }
    Tap("PageNext");
    // The 200 coins do not pay for everything on this page, but they do for the second offer,
    // Offer_1.
    EXPECT_TRUE(Sees("Not enough coins"));
    Look("shop-page2");
    Tap("Offer_1/Buy");
    UntilToast("Bought");
    Look("shop-bought");
    const auto onScreen = [](std::string_view path) {
        return engine::UiRect::Of(*engine::World::Current().Find(path)).OnScreen();
    };
    // The notice must still be on the screen here, so this follows the purchase directly.
    AtEachUiSize([&] {
        EXPECT_FALSE(onScreen("Toast/Back").Overlaps(onScreen("ShopWindow/Panel"))) << "the notice covers the window";
    });
    Tap("Panel/Close");

    Tap("Menu_ตัวละคร");
    EXPECT_TRUE(Sees("Nothing worn yet"));
    Tap("Page/Equip");
    // Nothing is put on in place of the sword, although the bag holds a second weapon.
    EXPECT_THAT(Record().equippedItems, IsEmpty()) << "the best weapon is above the tamer's level";
    // Slot 2 is the one for the pants just bought.
    Tap("Hit2");
    Tap("Page/Equip");
    EXPECT_THAT(Record().equippedItems, ElementsAre("traveler_pants"));
    Wait(.5);
    Look("character");
    Settle();
}

TEST_F(BagJourney, ATenPullIsRevealedAndItsOutfitWorn) {
    // The gems pay for one ten-pull, and what is left is too little for a second.
    save.purse.gems = 1000;
    // The counters start this high so that the ten-pull below brings an outfit.
    save.gachaPity = {{"dreamy", 45, 45}};
    Enter();
    Tap("Menu_กาชา");
    Look("gacha");
    const auto area = [](std::string_view path) -> const engine::UiRect& {
        return engine::UiRect::Of(*engine::World::Current().Find(path));
    };
    EXPECT_EQ(area("Root/Frame/Close").Position(), Vec2(-20, -18));
    // The title leaves 110 at both sides of its plate and 6 above and below, which makes it 420 by
    // 92.
    EXPECT_EQ(area("Columns/TitlePlate/Title").Size(), Vec2(640 - 2 * 110, 104 - 2 * 6));
    Tap("Rates");
    EXPECT_TRUE(Sees("Outfit (total) 3%"));
    // The long page is set smaller, and fits without shrinking.
    const auto& rates = *engine::World::Current().Find("DropRates/Page/Text")->Get<engine::Text>();
    EXPECT_EQ(std::tuple(rates.fontSize, rates.minFontSize, rates.lineSpacing), std::tuple(23.f, 0.f, 1.05f));
    EXPECT_EQ(area("DropRates/Page/Text").Position(), Vec2(0, -112));
    EXPECT_EQ(area("DropRates/Page/Title").Position(), Vec2(0, -44));
    EXPECT_EQ(area("DropRates/Page/Title").Size(), Vec2(800, 56));
    Look("rates");
    core::Loc::Set(core::Language::Thai);
    // The open page changes its language in place. English is set again at once, since the texts
    // sought below are English.
    Until("ชุด (รวม) 3%");
    core::Loc::Set(core::Language::English);
    Press(Key::Escape);
    EXPECT_FALSE(Sees("Outfit (total)"));
    Tap("Outfit0");
    // An outfit that is not owned cannot be put on; the same tap wears it once the pull has
    // brought it.
    EXPECT_TRUE(Sees("Pull to win it."));

    Tap("Pull10");
    Until("New outfit!");
    EXPECT_EQ(area("Results/Page/Title").Position(), Vec2(0, -40));
    Wait(2.5);
    Look("prizes");
    Tap("Ok");
    Tap("Outfit0");
    EXPECT_EQ(The<game::TamerAppearance>().Current()->id, "thai_suit");
    Tap("Pull10");
    EXPECT_TRUE(Sees("Not enough gems"));

    // The answer to this one finds no screen.
    Tap("Pull1");
    // The panel is gone at once and not at the end of the frame, so it cannot take the answer to
    // the pull.
    engine::World::Current().Find("~GachaPanel")->DestroyNow();
    Settle();
    EXPECT_THAT(Record().ownedCostumes, Contains("thai_suit"));
}

TEST_F(BagJourney, AMaleTamersOutfitIsWornOnTheCharacterScreenAndTakenOffAtTheGacha) {
    save.gender = "male";
    // The second outfit is a woman's: it is owned, yet the character screen does not offer it and
    // the wardrobe counts 1 of 2.
    save.ownedCostumes = {"male_paladin", "thai_suit"};
    Enter();
    Tap("Menu_ตัวละคร");
    EXPECT_FALSE(Sees("Thai Dress"));
    Tap("Golden Paladin Outfit");
    UntilToast("Now wearing: Golden Paladin Outfit");
    Tap("Frame/Close");

    Tap("Menu_กาชา");
    EXPECT_TRUE(Sees("Heroes' Wardrobe"));
    EXPECT_TRUE(Sees("Owned 1 / 2"));
    Look("heroes");
    // The button of the outfit being worn takes it off, and the portrait goes back to the plain
    // male look.
    Tap("Wearing");
    EXPECT_TRUE(Sees("Took off Golden Paladin Outfit"));
    Until([] { return Portrait() == "male_adventure"; }, "the new portrait", 1);
    Settle();
}

TEST_F(BagJourney, WornGearHealsTheTamerByWholePointsAndRaisesItsSpAndThePartnersHp) {
    for (const char* id : {"deepwood_pants", "traveler_necklace", "traveler_scarf"}) {
        // Worn gear has to be in the bag as well, so each id goes into both lists.
        save.items.push_back({id, 1});
        save.equippedItems.emplace_back(id);
    }
    Enter();
    Choose(game::AutoMode::Manual);
    Wait(1);
    EXPECT_EQ(The<game::TamerCombat>().Pool().Max(), 100 + 10) << "the necklace";

    game::Combatant& partner = Partner();
    const auto maxHp = [&partner] {
        // The highest HP is measured by healing to the full and reading the result.
        partner.HealFull();
        return partner.Hp();
    };
    const int dressed = maxHp();
    // This takes the scarf off and leaves the other two pieces on, so the ratio below is the
    // scarf's share alone: 1 + 240 / 3000 = 1.08.
    game::BagActions::ToggleEquip(*game::GameTables().items.Get("traveler_scarf"));
    Wait(.5);
    EXPECT_NEAR(static_cast<float>(dressed) / static_cast<float>(maxHp()), 1 + 240.f / 3000, .01f) << "the scarf";

    game::Combatant& tamer = Tamer();
    // Twenty points are missing and about five come back in ten seconds, so the healing never
    // meets the maximum.
    tamer.SetNetworkHp(tamer.Hp() - 20);
    const int hurt = tamer.Hp();
    Wait(10);
    // A single tick heals less than a whole point. If the fractions were dropped and not carried,
    // nothing would be gained.
    EXPECT_NEAR(tamer.Hp() - hurt, 5, 1) << "half a point a second, carried from tick to tick";
}

}  // namespace
}  // namespace test
