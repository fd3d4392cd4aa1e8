/*
 * Runs save sessions through creation, writing and destruction, and checks what reaches the file
 * and when. Starting items are granted in memory and become permanent only with the next Persist,
 * so a session that dies earlier grants them again. Persist leaves the file alone for a session
 * without a save file and while the server's record reloads. A short test of toast messages closes
 * the file.
 */
#include "game/state/SaveSession.h"

#include "base/Files.h"
#include "engine/ContentTest.h"
#include "game/account/ServerSync.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveStore.h"

namespace game {
namespace {

class SaveSessionTest : public test::ContentTest {
protected:
    // Reloading is static, so it is cleared here even when a failed assertion ends the test early.
    ~SaveSessionTest() override { ServerSync::Reloading = false; }

    SaveSession& Open(bool useSaveFile = true) {
        Entity& holder = Entity::Create("Save");
        // The object stays inactive until useSaveFile is set, because the session acts on that
        // flag once it becomes active.
        holder.SetActive(false);
        auto& session = holder.Add<SaveSession>();
        session.useSaveFile = useSaveFile;
        holder.SetActive(true);
        return session;
    }
    static std::string OnDisk() { return base::ReadFile(SaveStore::PathOnDisk()).value_or(""); }
};

TEST_F(SaveSessionTest, StartingItemsAreGrantedOncePerRecordThatReachedTheFile) {
    SaveSession& first = Open();
    EXPECT_EQ(SaveSession::Instance(), &first);
    EXPECT_EQ(first.Inventory.Count("bond_tonic"), 5);
    EXPECT_EQ(first.Inventory.Count("incubator_warmth"), 5);
    EXPECT_EQ(first.Inventory.Count("hatch_catalyst"), 1);
    EXPECT_TRUE(first.Data.startingItemsGranted);
    EXPECT_EQ(OnDisk(), "") << "the grant waits for the next write";
    first.Owner().DestroyNow();
    EXPECT_EQ(SaveSession::Instance(), nullptr);

    SaveSession& killedBeforeWriting = Open();
    EXPECT_EQ(killedBeforeWriting.Inventory.Count("bond_tonic"), 5);
    // Spending two tells the cases apart: the reopened session has 3 if the record was kept, and
    // would have 8 if the items were granted again on top of it.
    ASSERT_TRUE(killedBeforeWriting.Inventory.TryConsume("bond_tonic", 2));
    killedBeforeWriting.Persist();
    killedBeforeWriting.Owner().DestroyNow();

    EXPECT_EQ(Open().Inventory.Count("bond_tonic"), 3);
}

TEST_F(SaveSessionTest, NeitherAHolderWithoutItsFileNorOneWhileTheServersRecordReloadsWrites) {
    core::SaveData kept;
    kept.playerName = "kept";
    ASSERT_TRUE(SaveStore::Save(kept));
    const std::string before = OnDisk();

    // A record exists on disk, but this session must not read it: the name stays empty and the
    // starting items are granted anew.
    SaveSession& loose = Open(false);
    EXPECT_TRUE(loose.Data.playerName.empty());
    EXPECT_EQ(loose.Inventory.Count("bond_tonic"), 5);
    const std::int64_t seen = loose.Data.lastSeenUtcTicks;
    loose.Persist();
    EXPECT_GT(loose.Data.lastSeenUtcTicks, seen) << "the clock still moves the floor";
    EXPECT_EQ(OnDisk(), before);
    loose.Owner().DestroyNow();

    SaveSession& reloading = Open();
    EXPECT_EQ(reloading.Data.playerName, "kept");
    ServerSync::Reloading = true;
    reloading.Data.playerName = "changed";
    reloading.Persist();
    EXPECT_EQ(OnDisk(), before);
    ServerSync::Reloading = false;
    // The change made during the reload was held in memory, so this later call writes it.
    reloading.Persist();
    EXPECT_EQ(SaveStore::Load().playerName, "changed");
}

TEST_F(SaveSessionTest, AnEmptyToastReachesNoOne) {
    std::vector<std::string> posted;
    const Subscription heard = GameMessages::Posted.Subscribe([&](const std::string& text) { posted.push_back(text); });
    GameMessages::Post("");
    GameMessages::Post("Hello");
    EXPECT_EQ(posted, std::vector<std::string>{"Hello"});
}

}  // namespace
}  // namespace game
