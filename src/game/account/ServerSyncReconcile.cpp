/*
 * Brings the local record in step with the server's after an accepted batch, and handles the loss
 * of the account to another device. Reconcile takes over timers, quest and career state, then
 * compares summaries if nothing is pending; Diverged saves the server's record and ReloadScene
 * loads the scene again from it. SignedInElsewhere closes the link, answers what was waiting and
 * leads to the title. Both ways out wait for a running travel and share the `Reloading` flag.
 */
#include "game/account/ServerSync.h"

#include "core/TirvastInfo.h"
#include "engine/assets/Scenes.h"
#include "game/field/growth/CareerService.h"
#include "game/field/quests/QuestService.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"
#include "game/state/SaveStore.h"
#include "game/world/SceneLoader.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr double LeastSecondsBetweenReloads = 5;
constexpr float ReloadNoticeSeconds = .8f;
constexpr float KickNoticeSeconds = 2.f;

/// A travel holds a scene load of its own, which another must not overtake.
engine::Wait TravelOver() {
    return Until([] { return !SceneTravel::Busy(); });
}

void TakeEggTimers(const core::SaveData& server, core::SaveData& local) {
    for (const auto& theirs : server.eggs) {
        const auto ours = std::ranges::find(local.eggs, theirs->memberId, &core::EggRecord::memberId);
        // Only times are copied here; an egg that the local record lacks is not added.
        if (ours == local.eggs.end()) continue;
        (*ours)->durationTicks = theirs->durationTicks;
        // An egg that still waits has no hatch time; ours may have found a nest since the call was made.
        if (theirs->nestIndex >= 0) (*ours)->hatchUtcTicks = theirs->hatchUtcTicks;
    }
}

void KeepPlace(const core::SaveData& local, core::SaveData& adopted) {
    // QueuePrefs sends the position only now and then, so the server's may be old and the local
    // place wins.
    adopted.lastScene = local.lastScene;
    adopted.hasLastPos = local.hasLastPos;
    adopted.lastX = local.lastX;
    adopted.lastY = local.lastY;
    adopted.lastZ = local.lastZ;
    adopted.lastYaw = local.lastYaw;
}

}  // namespace

void ServerSync::Reconcile(const core::ServerResponse& response, bool settled) {
    SaveSession* session = SaveSession::Instance();
    if (!session || !response.exists || !response.state) return;

    TakeEggTimers(*response.state, session->Data);
    QuestService::OnServerState(*response.state, session->Data);
    CareerService::OnServerState(*response.state, session->Data);
    // With items still queued or a capture on show, the local record may rightly differ from this
    // reply.
    if (!settled) return;
    if (const std::string summary = session->Data.Summary(); summary != response.summary)
        Diverged(response, session->Data, summary);
}

void ServerSync::Diverged(const core::ServerResponse& response, const core::SaveData& local,
                          const std::string& localSummary) {
    Log::Warning("[Tirvast] The game and the server disagree. Using the server.\n local : {}\n server: {}",
                 localSummary, response.summary);
    // `lastDivergeAt` starts at -100, so a first divergence at 3 s has a gap of 103 and passes.
    // Records that go on differing cannot cause a reload more than once in 5 s.
    if (Reloading || Time::Real() - lastDivergeAt < LeastSecondsBetweenReloads) return;
    lastDivergeAt = Time::Real();
    Reloading = true;

    core::SaveData adopted = *response.state;
    adopted.Upgrade();
    // Must precede Save, as the reloaded scene starts from what is on disk.
    KeepPlace(local, adopted);
    SaveStore::Save(adopted);
    GameMessages::Post("ข้อมูลไม่ตรงกับเซิร์ฟเวอร์ กำลังโหลดข้อมูลที่ถูกต้อง...",
                       "Data doesn't match the server. Loading the correct data...");
    Run(ReloadScene());
}

Routine ServerSync::ReloadScene() {
    co_await RealSeconds(ReloadNoticeSeconds);
    co_await TravelOver();
    // A scene that loaded during the waits has cleared the flag, and so has a return to the title;
    // another load is then not wanted.
    if (!Reloading) co_return;
    SceneLoadOp load = SceneLoader::LoadAsync(Service<engine::Scenes>().ActiveName());
    while (!load.Done() && !load.Failed()) co_await NextFrame();
    // The boot scene is the way out when the current one cannot be loaded again.
    if (load.Failed()) SceneLoader::LoadAsync(core::TirvastInfo::BootScene);
}

void ServerSync::SignedInElsewhere() {
    Log::Warning("[Tirvast] This account signed in on another device. Back to the title.");
    // Cleared before any callback runs, so that one which queues something new is refused at once.
    Active = false;
    // The queue is empty from here on, which also ends the loop in Flush.
    for (const SyncQueue::Item& item : queue.TakeAll()) {
        if (item.answer) item.answer({});
    }
    connection.Reset();
    Time::SetScale(1.f);
    KickNotice = Loc::T("บัญชีนี้เข้าเล่นจากเครื่องอื่น · แตะหน้าจอเพื่อเล่นบนเครื่องนี้แทน",
                        "This account signed in on another device · Tap the screen to play here instead");
    GameMessages::Post("บัญชีนี้เข้าเล่นจากเครื่องอื่น", "This account signed in on another device");
    Run(BackToTitle());
}

Routine ServerSync::BackToTitle() {
    co_await RealSeconds(KickNoticeSeconds);
    co_await TravelOver();
    // Makes a ReloadScene that is still waiting give up, so it does not load its scene over the
    // title.
    Reloading = false;
    SceneLoader::LoadAsync(core::TirvastInfo::BootScene);
}

}  // namespace game
