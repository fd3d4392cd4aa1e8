/*
 * Answers questions about the player's quests from the entries in the save session, and changes
 * those entries when a quest is accepted, claimed or replaced by the server's state. A missing
 * entry means that the quest is not started; whether it is active, done or claimable is worked out
 * from the entry on each call. Accept and Claim change the local entry first, then send to the
 * server, and raise Changed so that listeners look again. OnServerState overwrites the local copy
 * and then tells of newly completed quests, at once or when a hold ends.
 */
#include "game/field/quests/QuestService.h"

#include <set>

#include "base/Lists.h"
#include "engine/assets/Scenes.h"
#include "game/account/ServerSync.h"
#include "game/field/growth/ProgressionService.h"
#include "game/state/GameMessages.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::QuestCatalog, core::QuestDef, core::QuestKind, core::QuestProgress;

/// Notices of finished quests that wait for a hold to be let go.
struct HeldNotices {
    HeldNotices() = default;
    // A copy would post the same notices a second time when it is destroyed.
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;
    // Runs when the last holder lets go, and posts the notices in the order in which they came.
    ~HeldNotices() {
        for (const std::string& notice : waiting) GameMessages::Post(notice);
    }

    std::vector<std::string> waiting;
};

/// What this run has told the player. Quests that were complete when it began are no news.
struct Announcements {
    // False until the first server state has been looked through.
    bool begun = false;
    std::set<std::string> notified;
    // Weak, so that those who called HoldNotices alone decide how long the hold lasts.
    std::weak_ptr<HeldNotices> held;
};

void Announce(std::string notice) {
    const std::shared_ptr<HeldNotices> held = Service<Announcements>().held.lock();
    if (!held) return GameMessages::Post(notice);
    held->waiting.push_back(std::move(notice));
}

// Null without a session as well as for a quest with no entry. The pointer leads into the
// session's list, so adding a quest can leave it dangling too.
QuestProgress* FindEntry(std::string_view id) {
    SaveSession* session = SaveSession::Instance();
    return session ? base::Find(session->Data.quests, id, &QuestProgress::id) : nullptr;
}

void SetClaimed(std::string_view id, bool claimed) {
    if (QuestProgress* entry = FindEntry(id)) entry->claimed = claimed;
}

void Pay(SaveSession& session, const QuestDef& quest) {
    session.Data.purse.Add(quest.gold);
    // Without a progression service the EXP goes straight into the saved tamer.
    if (ProgressionService* progression = ProgressionService::Instance()) {
        progression->GrantTamerExp(quest.exp);
    } else {
        session.Data.tamer.AddExp(quest.exp);
    }
    // A quest with an item gives at least one: a count of 0 still adds 1.
    if (!quest.itemId.empty()) session.Inventory.Add(quest.itemId, std::max(1, quest.itemCount));
    session.Persist();
    GameMessages::Post(Loc::T("รับรางวัล: ", "Reward received: ") + QuestCatalog::RewardText(quest, GameTables().items));
}

void AnnounceCompleted(const std::vector<QuestProgress>& entries) {
    auto& [begun, notified, held] = Service<Announcements>();
    for (const QuestProgress& entry : entries) {
        const QuestDef* quest = QuestCatalog::Get(entry.id);
        if (!quest || entry.claimed || entry.progress < quest->target) continue;
        // The insert has to come before the test of `begun`. On the first pass it records the
        // quests that are already complete without telling of them, and later passes find their
        // ids in the set and stay silent as well.
        if (!notified.insert(entry.id).second || !begun) continue;
        Announce(Loc::T("ภารกิจสำเร็จ: " + quest->Title() + " · เปิดเมนูภารกิจเพื่อรับรางวัล",
                        "Quest complete: " + quest->Title() + " · Open the quest menu to claim your reward"));
    }
    begun = true;
}

}  // namespace

// Callers that overlap share one hold, so the notices wait for the last of them. The void pointer
// still runs the destructor of HeldNotices, which posts them.
std::shared_ptr<void> QuestService::HoldNotices() {
    std::weak_ptr<HeldNotices>& held = Service<Announcements>().held;
    if (std::shared_ptr<HeldNotices> kept = held.lock()) return kept;
    auto hold = std::make_shared<HeldNotices>();
    held = hold;
    return hold;
}

void QuestService::Boot() {
    Service<engine::Scenes>().Loaded.Listen([](const std::string& scene) {
        const SaveSession* session = SaveSession::Instance();
        if (session && session->Data.prologueDone && base::Contains(core::TirvastInfo::WorldScenes, scene))
            ServerSync::Simple("visit", "scene", scene);
    });
}

const QuestProgress* QuestService::Entry(std::string_view id) {
    return FindEntry(id);
}

// Capped at the target: 7 counted of 5 gives 5.
int QuestService::Progress(const Quest& quest) {
    const QuestProgress* entry = Entry(quest.id);
    return entry ? std::min(quest.target, entry->progress) : 0;
}

bool QuestService::IsClaimed(std::string_view id) {
    const QuestProgress* entry = Entry(id);
    return entry && entry->claimed;
}

bool QuestService::IsDone(const Quest& quest) {
    const QuestProgress* entry = Entry(quest.id);
    return entry && entry->progress >= quest.target;
}

// Any entry rules the quest out, so a claimed one is not offered again while its entry remains.
bool QuestService::IsAvailable(const Quest& quest) {
    return quest.kind == QuestKind::Npc && SaveSession::Instance() && !Entry(quest.id) && PrereqMet(quest);
}

int QuestService::ClaimableCount(std::optional<QuestKind> kind) {
    return static_cast<int>(std::ranges::count_if(
        QuestCatalog::All(), [&](const Quest& quest) { return (!kind || quest.kind == kind) && CanClaim(quest); }));
}

// A reward that is ready outranks the rest and returns at once. Available is only noted, since a
// later quest in the catalog may still have a reward. It also marks the NPC whom an active talk
// quest names, whoever gave that quest.
QuestMarker QuestService::NpcMarker(std::string_view npcId) {
    QuestMarker marker = QuestMarker::None;
    for (const Quest& quest : QuestCatalog::All()) {
        const bool given = quest.kind == QuestKind::Npc && quest.giver == npcId;
        if (given && CanClaim(quest)) return QuestMarker::RewardReady;
        if ((given && IsAvailable(quest)) || (quest.obj == "talk" && quest.param == npcId && IsActive(quest)))
            marker = QuestMarker::Available;
    }
    return marker;
}

void QuestService::Accept(const Quest& quest) {
    SaveSession* session = SaveSession::Instance();
    if (!session || !ServerSync::Active || !IsAvailable(quest)) return;
    // Added before the server answers, so a second call finds the entry and IsAvailable turns it
    // away.
    session->Data.quests.push_back({.id = quest.id});
    ServerSync::Simple("quest_accept", "id", quest.id);
    Changed.Raise();
}

void QuestService::Claim(const Quest& quest, std::function<void(bool)> done) {
    if (!ServerSync::Active || !CanClaim(quest)) return done(false);
    // Marked before the request goes out, so that a second claim fails CanClaim while the answer
    // is on its way.
    SetClaimed(quest.id, true);
    Changed.Raise();
    // Quest and callback are captured by copy, because the answer may outlive the caller's own. If
    // `paid` is false, the flag is taken back and the quest can be claimed again.
    ServerSync::ClaimQuest(quest.id, [quest, done](bool paid) {
        SetClaimed(quest.id, paid);
        if (SaveSession* session = SaveSession::Instance(); paid && session) Pay(*session, quest);
        Changed.Raise();
        done(paid);
    });
}

// Copies just these fields; the rest of `local` stays as it is. Pointers from Entry do not survive
// the first assignment.
void QuestService::OnServerState(const core::SaveData& server, core::SaveData& local) {
    local.quests = server.quests;
    local.questDay = server.questDay;
    local.stats = server.stats;
    local.bossDay = server.bossDay;
    local.bossRecords = server.bossRecords;
    AnnounceCompleted(server.quests);
    Changed.Raise();
}

}  // namespace game
