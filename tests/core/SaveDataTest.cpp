/*
 * Guards the saved game and the objects that edit it. Reading JSON also migrates old versions and
 * repairs senseless values, so many checks compare a small input with the repaired result, often
 * through the one-line Summary. Inventory, BagState and Team work directly on the save's own
 * lists, which is why the tests look at those lists after each call.
 */
#include "core/save/SaveData.h"

#include <gmock/gmock.h>

#include "base/Json.h"
#include "core/items/BagState.h"
#include "core/items/Inventory.h"
#include "core/party/Team.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SaveData Read(std::string_view text) {
    // For texts that must be readable; a text meant to be refused goes to FromJson directly.
    return SaveData::FromJson(text).value();
}

TEST(SaveData, RoundTripsWithAllItsKeys) {
    // The tick count is beyond 2^53, where a double can no longer hold each whole number. Its
    // final 1 survives only if it is kept as a 64-bit integer throughout.
    SaveData save = Read(R"({"lastSeenUtcTicks":639000000000000001,"lastX":0.1,"eggs":[{"memberId":"embit"}]})");
    const base::Json json = base::ParseJson(save.ToJson(4)).value();
    // The number of keys changes with any field that is added to or dropped from the file, so
    // update it along with the format.
    EXPECT_EQ(json.size(), 35u);
    EXPECT_EQ(json.begin().key(), "saveVersion");
    EXPECT_EQ(json["lastSeenUtcTicks"], 639000000000000001);
    EXPECT_EQ(json["purse"].dump(), R"({"gold":0,"gems":0})");
    EXPECT_EQ(json["eggs"][0]["nestIndex"], -1);
    EXPECT_EQ(Read(save.ToJson(4)).ToJson(), save.ToJson());
    // An object replaced by a number makes the whole save unreadable, whereas "eggs":null further
    // down is repaired.
    EXPECT_FALSE(SaveData::FromJson(R"({"tamer":3})"));
}

TEST(SaveData, MigratesOldVersions) {
    // Version 4 loses its old members altogether and gets embit instead of a and b. The stored
    // list must be emptied with them.
    const SaveData v4 = Read(R"({"saveVersion":4,"ownedMembers":["a","b"],"storedMembers":["b"]})");
    EXPECT_THAT(v4.ownedMembers, ElementsAre("embit"));
    EXPECT_THAT(v4.storedMembers, IsEmpty());

    // Version 6 counts as having finished the opening, so it must own a partner. Version 7 can
    // still be before the prologue, and there an empty list is legitimate and stays empty.
    const SaveData v6 = Read(R"({"saveVersion":6,"ownedMembers":[]})");
    EXPECT_TRUE(v6.characterCreated && v6.prologueDone && v6.tutorialDone);
    EXPECT_EQ(v6.gender, "female");
    EXPECT_THAT(v6.ownedMembers, ElementsAre("embit"));

    const SaveData v7 = Read(R"({"saveVersion":7,"ownedMembers":[]})");
    EXPECT_TRUE(v7.tutorialDone && !v7.prologueDone && v7.ownedMembers.empty());
    EXPECT_EQ(v7.saveVersion, 10);
    EXPECT_THAT(Read(R"({"ownedMembers":[],"prologueDone":true})").ownedMembers, ElementsAre("embit"));
}

TEST(SaveData, RepairsWhatMakesNoSense) {
    const SaveData save = Read(R"({"nestSlots":0,"bagCapacity":0,"tamer":{"level":0,"exp":9},"eggs":null,
                                   "quickItems":["x"],"storedMembers":["","other","embit"]})");
    // The fields are gold, gems, tamer level, tamer exp, items, partner records, owned, stored,
    // eggs and nest slots. Level 0 becomes 1 and its 9 exp are dropped; stored members that are
    // not owned disappear.
    EXPECT_EQ(save.Summary(), "0|0|1|0|||embit|embit||2");
    EXPECT_EQ(save.bagCapacity, 100);
    EXPECT_THAT(save.quickItems, ElementsAre("x", "", "", "", ""));
    // A missing list gets the default items, while a short one, as above, is only padded to five.
    EXPECT_THAT(Read("{}").quickItems,
                ElementsAre("bond_tonic", "incubator_warmth", "hatch_catalyst", "nest_slot", ""));
    // Gender is matched case-sensitively, and an unknown word falls back to female.
    EXPECT_EQ(SaveData::NewCharacter("Male").gender, "female");
}

TEST(SaveData, SummarySortsByIdAndLeavesOutWhatIsNotOwned) {
    const SaveData save = Read(R"({"purse":{"gold":7,"gems":2},"tamer":{"level":3,"exp":4},"nestSlots":5,
        "items":[{"id":"a1","count":1},{"id":"a","count":2},{"id":"none","count":0}],
        "monsters":[{"memberId":"z","level":15,"exp":1,"bondLevel":2,"bondExp":3,"highestUnlocked":1},
                    {"memberId":"gone"},{"memberId":"b"}],
        "ownedMembers":["z","c","b"],"storedMembers":["c"],"eggs":[{"memberId":"z"},{"memberId":"d"}]})");
    // A record reads id/level/exp/bond level/bond exp/highest form. "c" is owned but has no record
    // and gets no entry, "gone" has a record but no owner, and the egg "d" is listed although
    // nobody owns a "d".
    EXPECT_EQ(save.Summary(), "7|2|3|4|a:2,a1:1|b/1/0/0/0/0,z/15/1/2/3/1|b,c,z|c|d,z|5");
}

TEST(SaveData, PartnerRecordsSurviveAppends) {
    SaveData save;
    // Callers keep references to records while others are added, so the container must not move
    // its elements when it grows.
    const MonsterProgress* first = &save.GetOrCreate("embit");
    for (int i = 0; i < 100; ++i) save.GetOrCreate(std::to_string(i));
    EXPECT_EQ(&save.GetOrCreate("embit"), first);
}

TEST(Team, SendsAFifthPartnerToTheBoxWithoutARecord) {
    SaveData save = SaveData::NewCharacter("male");
    // Joining succeeds for all five, but the team holds four. "e" goes to the box and gets a
    // record only when it first enters the team.
    for (const auto id : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(Team::Join(save, id));
    EXPECT_FALSE(Team::Join(save, "e"));
    EXPECT_THAT(save.storedMembers, ElementsAre("e"));
    EXPECT_EQ(save.monsters.size(), 4u);

    EXPECT_FALSE(Team::MoveToTeam(save, "e"));
    for (const auto id : {"a", "b", "c"}) EXPECT_TRUE(Team::MoveToBox(save, id));
    // The last team member cannot be boxed, so the team never becomes empty here.
    EXPECT_FALSE(Team::MoveToBox(save, "d"));
    EXPECT_TRUE(Team::MoveToTeam(save, "e"));
    EXPECT_EQ(save.monsters.size(), 5u);
}

TEST(Inventory, CountsInPlaceAndSaturates) {
    std::vector<ItemStack> stacks;
    Inventory inventory(stacks);
    std::vector<int> counts;
    inventory.Changed.Listen([&](const std::string&, int count) { counts.push_back(count); });

    inventory.Add("", 3);
    inventory.Add("orb", 0);
    inventory.Add("orb", 2);
    EXPECT_FALSE(inventory.TryConsume("orb", 3));
    EXPECT_FALSE(inventory.TryConsume("orb", 0));
    inventory.Add("orb", INT32_MAX);
    // The id passed in belongs to the very stack that this call removes, so it must not be used
    // once the stack is gone. The listener still has to hear of the count 0.
    EXPECT_TRUE(inventory.TryConsume(stacks[0].id, INT32_MAX));
    // Calls with an empty id or a count of 0 and refused payments announce nothing; 2 plus
    // INT32_MAX stops at INT32_MAX.
    EXPECT_THAT(counts, ElementsAre(2, INT32_MAX, 0));
    EXPECT_THAT(stacks, IsEmpty());
}

TEST(BagState, WearsOnePiecePerSlot) {
    std::vector<std::string> worn = {"old_ring", "cape"}, locked;
    BagState bag(worn, locked);
    int changes = 0;
    bag.Changed.Listen([&] { ++changes; });
    // The list names what fits the same slot: old_ring comes off, the cape stays. Taking off and
    // putting on announce a single change, and calls that alter nothing announce none.
    bag.Equip("ring", std::vector<std::string>{"ring", "old_ring"});
    bag.Unequip("boots");
    bag.SetLocked("ring", true);
    bag.SetLocked("ring", true);
    EXPECT_THAT(worn, ElementsAre("cape", "ring"));
    EXPECT_THAT(locked, ElementsAre("ring"));
    EXPECT_EQ(changes, 2);
}

TEST(Purse, SaturatesAndNeverGoesBelowZero) {
    Purse purse = {.gold = 2'147'483'000, .gems = 5};
    purse.Add(1000);
    EXPECT_EQ(purse.gold, INT32_MAX);
    EXPECT_FALSE(purse.TryPay(-1));
    EXPECT_FALSE(purse.TryPayGems(6));
    // A negative price counts as affordable but cannot be paid, or paying it would add gold.
    EXPECT_TRUE(purse.TryPay(INT32_MAX) && purse.TryPay(0) && purse.CanAfford(-5));
    EXPECT_FALSE(purse.TryPay(1));
}

}  // namespace
}  // namespace core
