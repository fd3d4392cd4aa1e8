/*
 * Sends queued items to the server one batch at a time and hands the reply to the items'
 * callbacks. Queue starts Flush when it is not running; Flush repeats a call until a readable
 * reply comes, and passes it to Accept unless it is a kick. While the static `Active` is false,
 * Queue refuses items on the spot.
 */
#include "game/account/ServerSync.h"

#include "engine/assets/Scenes.h"
#include "game/account/ServerApi.h"

namespace game {

void ServerSync::ResetStatics() {
    Active = Reloading = false;
    KickNotice.clear();
    status = Offline;
}

ServerSync& ServerSync::Instance() {
    if (!instance) instance = CreatePersistent<ServerSync>("~ServerSync");
    return *instance;
}

void ServerSync::OnCreate() {
    // Any scene load ends a pending reload, whoever asked for it; ReloadScene relies on this.
    sceneLoaded = Service<engine::Scenes>().Loaded.Subscribe([](const std::string&) { Reloading = false; });
}

void ServerSync::Queue(SyncQueue::Item item) {
    if (!Active) {
        if (item.answer) item.answer({});
        return;
    }
    ServerSync& sync = Instance();
    sync.queue.Add(std::move(item));
    if (!sync.flushing) sync.flushing = sync.Run(sync.Flush());
}

Routine ServerSync::Flush() {
    constexpr int LongestRetrySeconds = 8;

    co_await NextFrame();  // All that this frame queues goes into one batch.
    while (!queue.Empty()) {
        // A call that seemed to fail may have been applied, so its id is only ever sent with the same items.
        const SyncQueue::Batch batch = queue.TakeBatch();
        Task<core::ServerResponse> call;
        for (int failures = 1;; ++failures) {
            // Nothing in this loop changes `lastBatch`, so with 41 on record each try sends 42.
            call = ServerApi::CallAsync(batch.action, batch.payload, lastBatch + 1);
            co_await engine::DoneWithin(CallTimeoutSeconds, call);
            connection.SetLost(!call.Succeeded());
            if (call.Succeeded()) break;
            // Waits 1 s after the first failure, 2 s after the second, and 8 s from the eighth on.
            co_await RealSeconds(static_cast<float>(std::min(failures, LongestRetrySeconds)));
        }

        const core::ServerResponse& response = *call.Outcome();
        const bool kicked = !response.ok && response.elsewhere;
        if (kicked) SignedInElsewhere();
        // These run before Accept, so what they change or queue counts in its comparison.
        for (const SyncQueue::Item& item : batch.items) {
            if (item.answer) item.answer(response);
        }
        if (!kicked) Accept(response);
    }
}

void ServerSync::Accept(const core::ServerResponse& response) {
    if (!response.ok) return Log::Warning("[Tirvast] Server refused a batch: {}", response.error);
    lastBatch = response.lastBatch;
    for (const auto& [type, why] : response.rejected) Log::Warning("[Tirvast] Server rejected '{}': {}", type, why);
    Reconcile(response, queue.Empty() && captureHold.expired());
}

}  // namespace game
