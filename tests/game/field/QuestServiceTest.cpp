/*
 * Checks which marker a quest giver shows and how server answers replace the local quest list.
 * NpcMarker and the counts are worked out from the record at the time of the call, so the first
 * test simply edits the record between reads. OnServerState compares the incoming list with the
 * record before taking it over, which is how a newly finished quest is noticed.
 */
#include "game/field/quests/QuestService.h"

#include <gmock/gmock.h>

#include "core/Speaking.h"
#include "game/field/OfflinePlayer.h"

namespace game {
namespace {

using core::QuestProgress;
using QuestServiceTest = test::OfflinePlayer;

TEST_F(QuestServiceTest, AGiverShowsTheRewardFirstThenAnOfferOrATalkThatIsDue) {
    const auto ren = [] { return QuestService::NpcMarker("ren"); };
    const auto may = [] { return QuestService::NpcMarker("may"); };
    EXPECT_EQ(ren(), QuestMarker::Available) << "the regular customer is on offer";
    EXPECT_EQ(may(), QuestMarker::None) << "both of May's quests wait for others";

    Record().quests = {{.id = "n01", .progress = 3, .claimed = true}, {.id = "s01", .progress = 1, .claimed = true}};
    EXPECT_EQ(ren(), QuestMarker::None) << "only claimed quests";

    Record().quests.push_back({.id = "s04", .progress = 1, .claimed = true});
    Record().quests.push_back({.id = "s07", .progress = 5, .claimed = true});
    // Complete but unclaimed, so it outranks the other quest that May has on offer by now. It is
    // not a story quest, hence the 0 in that count.
    Record().quests.push_back({.id = "n02", .progress = 15});
    EXPECT_EQ(may(), QuestMarker::RewardReady) << "one complete and one on offer";
    EXPECT_EQ(QuestService::ClaimableCount(), 1);
    EXPECT_EQ(QuestService::ClaimableCount(core::QuestKind::Story), 0);

    Record().quests.push_back({.id = "n03"});
    EXPECT_EQ(ren(), QuestMarker::Available) << "May's letter is for Ren";
    EXPECT_EQ(QuestService::Progress(*core::QuestCatalog::Get("n02")), 15);
    // The stored 4 stays in the record; Progress cuts it to the quest's target of 1 when read.
    Record().quests.back().progress = 4;
    EXPECT_EQ(QuestService::Progress(*core::QuestCatalog::Get("n03")), 1) << "never past the target";
}

TEST_F(QuestServiceTest, AQuestIsAnnouncedOnceAndNotWhenItWasDoneAtTheFirstAnswer) {
    const test::Speaking english(core::Language::English);
    core::SaveData server;
    server.quests = {{.id = "s02", .progress = 1}, {.id = "s03", .progress = 5}, {.id = "d01", .progress = 10}};
    server.questDay = 9;
    server.bossDay = 4;
    // All three quests are complete already, but the first answer sets the baseline and announces
    // none.
    QuestService::OnServerState(server, Record());
    EXPECT_THAT(notices, testing::IsEmpty());
    EXPECT_EQ(Record().questDay, 9);
    EXPECT_EQ(Record().bossDay, 4);

    server.quests.push_back({.id = "s04", .progress = 1});
    server.quests.push_back({.id = "s05", .progress = 1, .claimed = true});
    server.quests.push_back({.id = "unknown", .progress = 9});
    // Only s04 is news: s05 arrives already claimed, and the unknown id has no quest to name. The
    // second, identical answer must not repeat the notice.
    QuestService::OnServerState(server, Record());
    QuestService::OnServerState(server, Record());
    EXPECT_THAT(notices, testing::ElementsAre("Quest complete: A new bond · Open the quest menu to claim your reward"));
    // Three old and three new entries; the unknown id is kept in the record although it is never
    // announced.
    EXPECT_EQ(Record().quests.size(), 6u);

    server.quests.clear();
    QuestService::OnServerState(server, Record());
    EXPECT_THAT(Record().quests, testing::IsEmpty()) << "the server's list is taken whole";
}

}  // namespace
}  // namespace game
