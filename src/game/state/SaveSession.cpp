/*
 * Loads the record when the component is created, grants the starting items once, and saves
 * whenever the application pauses or quits.
 */
#include "game/state/SaveSession.h"

#include "engine/platform/Application.h"
#include "game/account/ServerSync.h"
#include "game/state/GameTables.h"
#include "game/state/SaveStore.h"

namespace game {

TIRVAST_COMPONENT(SaveSession);

void SaveSession::Describe(Fields& fields) {
    fields.Optional("useSaveFile", useSaveFile);
    fields.Shown("summary", Data.Summary());
}

void SaveSession::OnCreate() {
    instance = this;
    // Assigned in place, because `Clock` holds a reference to `Data` and goes on working on the
    // loaded record.
    if (useSaveFile) Data = SaveStore::Load();
    // Sets the flag and reads its old value in one step. Flag and items live in the same record,
    // so they are saved together.
    if (!std::exchange(Data.startingItemsGranted, true)) {
        for (const auto& [id, count] : GameTables().progression.startingItems) Inventory.Add(id, count);
    }

    auto& application = engine::Application::Current();
    subscriptions += application.Quitting.Subscribe([this] { PersistOnLeaving(); });
    subscriptions += application.PauseChanged.Subscribe([this](bool paused) {
        if (paused) PersistOnLeaving();
    });
}

void SaveSession::PersistOnLeaving() {
    // The next sign-in resumes from the server's record.
    ServerSync::HurryPosition();
    Persist();
}

void SaveSession::Persist() {
    // While a reload is under way, nothing is written or queued.
    if (ServerSync::Reloading) return;
    // Called for its side effect: it moves `lastSeenUtcTicks` forward in `Data`, so it must come
    // before the save.
    Clock.UtcNow();
    if (!useSaveFile) return;
    SaveStore::Save(Data);
    ServerSync::QueuePrefs(Data);
}

}  // namespace game
