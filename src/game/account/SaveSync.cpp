/*
 * Compares the save file with the cloud's copy at login, then uploads later changes after a delay.
 * `SyncAtLogin` downloads and lets `Reconcile` pick a side; from then on `MarkDirty` starts a
 * clock that `OnFrame` watches, and `StartPush` runs one upload at a time. `dirtySince` links
 * these steps: it is set while the cloud lacks something.
 */
#include "game/account/SaveSync.h"

#include "base/Files.h"
#include "base/Ticks.h"
#include "engine/platform/Application.h"
#include "game/account/CloudSync.h"
#include "game/state/SaveStore.h"

namespace game {
namespace {

/// Records that were seen this close together are told apart by their levels.
constexpr base::Ticks SameMoment = std::chrono::seconds(2);

std::string LocalText() {
    return base::ReadFile(SaveStore::PathOnDisk()).value_or("");
}

// An unreadable cloud save counts as none, so `Reconcile` falls back on the local one.
std::optional<core::SaveData> ParseCloudSave(const std::string& json) {
    if (json.empty()) return {};
    auto data = core::SaveData::FromJson(json);
    if (data) return std::move(*data);
    Log::Warning("[Tirvast] Cloud save unreadable, keeping the local one: {}", data.error().message);
    return {};
}

bool WriteLocal(const std::string& json) {
    const auto written = base::WriteFileAtomically(SaveStore::PathOnDisk(), json);
    if (!written) Log::Warning("[Tirvast] Could not write the downloaded save: {}", written.error().message);
    return written.has_value();
}

}  // namespace

SaveSync& SaveSync::Instance() {
    if (!instance) instance = CreatePersistent<SaveSync>("~SaveSync");
    return *instance;
}

std::string SaveSync::Status() {
    return Loc::T(Instance().status.th, Instance().status.en);
}

void SaveSync::MarkDirty() {
    SaveSync& sync = Instance();
    // Only the first mark sets the clock, so steady saving cannot put the upload off: marks at 100
    // and 115 seconds still lead to a push at 120.
    if (CloudSync::Ready() && sync.loginSyncDone && !sync.dirtySince) sync.dirtySince = Time::Real();
}

bool SaveSync::IsNewer(const core::SaveData& a, const core::SaveData& b) {
    const base::Ticks lead(a.lastSeenUtcTicks - b.lastSeenUtcTicks);
    // A lead of 3 seconds decides by itself; with 1 second, level 10 beats level 9. With equal
    // levels neither save is newer, which `Reconcile` takes as in sync.
    return std::chrono::abs(lead) > SameMoment ? lead > SameMoment : a.tamer.level > b.tamer.level;
}

Routine SaveSync::SyncAtLogin(std::function<void(const std::string&)> report) {
    Instance().loginSyncDone = false;
    if (report) report(Loc::T("กำลังเชื่อมต่อคลาวด์...", "Connecting to the cloud..."));
    const Task<std::string> download = CloudSync::DownloadAsync();
    co_await engine::DoneWithin(TimeoutSeconds, download);

    SaveSync& sync = Instance();
    // A download still running after the time limit has not succeeded either, so the local save
    // stays in use.
    sync.status = download.Succeeded() ? sync.Reconcile(*download.Outcome()) : LocalOnly;
    if (report) report(Status());
    sync.loginSyncDone = true;
}

SaveSync::StatusText SaveSync::Reconcile(const std::string& cloudJson) {
    const std::optional<core::SaveData> local = SaveStore::Peek(), cloud = ParseCloudSave(cloudJson);
    if (!cloud && !local) return {"ออนไลน์", "Online"};
    if (!cloud) {
        StartPush();
        return {"ออนไลน์ · อัปโหลดเซฟแรกแล้ว", "Online · First save uploaded"};
    }
    if (!local) {
        if (!WriteLocal(cloudJson)) return LocalOnly;
        return {"ออนไลน์ · ดึงเซฟจากคลาวด์แล้ว", "Online · Save downloaded from the cloud"};
    }
    if (IsNewer(*cloud, *local)) {
        // The local save is about to be overwritten, so the copy has to be made first.
        std::ignore = SaveStore::CopyAside(".bak-cloud-");
        if (!WriteLocal(cloudJson)) return LocalOnly;
        return {"ออนไลน์ · ใช้เซฟจากคลาวด์ (ใหม่กว่า)", "Online · Using the cloud save (newer)"};
    }
    if (IsNewer(*local, *cloud)) {
        StartPush();
        return {"ออนไลน์ · เซฟในเครื่องใหม่กว่า อัปโหลดแล้ว", "Online · Local save was newer, uploaded"};
    }
    return {"ออนไลน์ · เซฟตรงกันแล้ว", "Online · Saves in sync"};
}

void SaveSync::OnCreate() {
    auto& application = engine::Application::Current();
    subscriptions += application.PauseChanged.Subscribe([this](bool paused) {
        // Frames may stop while the application is paused, so the upload does not wait for its
        // delay.
        if (paused && dirtySince) StartPush();
    });
    subscriptions += application.Quitting.Subscribe([this] {
        if (!dirtySince || !CloudSync::Ready()) return;
        // Calls the upload directly, as `Push` would need later frames for its wait.
        if (const std::string text = LocalText(); !text.empty()) CloudSync::UploadAsync(text);
    });
}

void SaveSync::OnFrame() {
    if (dirtySince && Time::Real() - *dirtySince >= PushDelaySeconds) StartPush();
}

void SaveSync::StartPush() {
    // A push that is under way is left alone. `dirtySince` stays set, so `OnFrame` asks again
    // until it gets its turn.
    if (!pushing) pushing = Run(Push());
}

Routine SaveSync::Push() {
    // Cleared before the file is read, so a change during the upload sets it again and leads to
    // another push.
    dirtySince.reset();
    const std::string text = LocalText();
    if (text.empty()) co_return;
    const Task<> upload = CloudSync::UploadAsync(text);
    co_await engine::DoneWithin(TimeoutSeconds, upload);
    // A failure or timeout restarts the delay: a push given up at 132 seconds is tried again at
    // 152. A mark made in the meantime keeps its earlier time.
    if (!upload.Succeeded() && !dirtySince) dirtySince = Time::Real();
}

}  // namespace game
