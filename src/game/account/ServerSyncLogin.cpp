/*
 * Brings the server's record to this device at sign-in and then opens the link. Login loads the
 * record, imports an old save if the server has none, stores the result through KeepLocally, and
 * only then calls Activate, which sets `Active`. If the last call or the local write fails, the
 * link stays closed and the status asks for a connection. The waits are cut at
 * LoginTimeoutSeconds, since the calls set no deadline.
 */
#include "game/account/ServerSync.h"

#include "game/account/AccountService.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerApi.h"
#include "game/state/SaveStore.h"

namespace game {
namespace {

using Call = Task<core::ServerResponse>;

bool Succeeded(const Call& call) {
    return call.Succeeded() && call.Outcome()->ok;
}

const core::SaveData* RecordIn(const core::ServerResponse& response) {
    return response.exists && response.state ? &*response.state : nullptr;
}

/// A character from before the server kept records: this device's, or else the cloud's copy.
Routine FindOldSave(std::optional<core::SaveData>* found) {
    *found = SaveStore::Peek();
    if (*found && (*found)->characterCreated) co_return;
    // A local save without a character must not stay in `found`, or Login would import it.
    found->reset();

    const Task<std::string> cloud = CloudSync::DownloadAsync();
    co_await engine::DoneWithin(ServerSync::LoginTimeoutSeconds, cloud);
    if (!cloud.Succeeded()) co_return;
    if (auto record = core::SaveData::FromJson(*cloud.Outcome())) *found = std::move(*record);
}

/// With a save that cannot be read back the player would be asked for a new character, which replaces the server's.
bool KeepLocally(const core::ServerResponse& response) {
    if (!RecordIn(response)) return true;
    core::SaveData record = *response.state;
    record.Upgrade();
    // Must come before Save, which puts the server's record in the place of the one compared here.
    if (const auto local = SaveStore::Peek(); local && local->Summary() != response.summary)
        std::ignore = SaveStore::CopyAside(".bak-server-");
    // Reading the save back is what proves that it can be loaded.
    return SaveStore::Save(record) && SaveStore::Peek();
}

}  // namespace

Routine ServerSync::Login(std::function<void(const std::string&)> report) {
    // Closed first, so that whatever is queued during the login is refused.
    Active = false;
    KickNotice.clear();
    report(Loc::T("กำลังเชื่อมต่อเซิร์ฟเวอร์...", "Connecting to the server..."));
    Call call = ServerApi::CallAsync("load", "{}");
    co_await engine::DoneWithin(LoginTimeoutSeconds, call);

    std::optional<core::SaveData> oldSave;
    if (Succeeded(call) && !call.Outcome()->exists) co_await FindOldSave(&oldSave);
    if (oldSave) {
        report(Loc::T("กำลังย้ายเซฟเก่าขึ้นเซิร์ฟเวอร์...", "Moving your old save to the server..."));
        // This reply takes the place of the load's, so a failed import leaves the game offline.
        call = ServerApi::CallAsync("import", R"({"save":)" + oldSave->ToJson() + '}');
        co_await engine::DoneWithin(LoginTimeoutSeconds, call);
    }

    if (Succeeded(call) && KeepLocally(*call.Outcome())) {
        Instance().Activate(*call.Outcome());
    } else {
        status = {"ออฟไลน์ · ต้องเชื่อมต่ออินเทอร์เน็ตเพื่อเล่น", "Offline · An internet connection is needed to play"};
    }
    report(Status());
}

void ServerSync::Activate(const core::ServerResponse& response) {
    const core::SaveData* record = RecordIn(response);
    status = record ? StatusText{"ออนไลน์ · เซิร์ฟเวอร์ถือเซฟแล้ว", "Online · Save kept on the server"}
                    : StatusText{"ออนไลน์ · ยังไม่มีตัวละคร", "Online · No character yet"};
    lastBatch = record ? response.lastBatch : 0;
    flushing = {};
    // Emptied before the name event below is queued, which would otherwise be lost.
    queue = {};
    lastPrefs.clear();
    connection.Reset();
    Active = true;

    if (!record) return;
    AccountService::AdoptName(record->playerName);
    // Simple goes through Queue, so this works only after `Active` is set.
    if (const std::string name = AccountService::PlayerName(); name != record->playerName) Simple("name", "name", name);
}

Routine ServerSync::FetchServerName(std::function<void(const std::string&)> got) {
    const Call call = ServerApi::CallAsync("load", "{}");
    co_await engine::DoneWithin(LoginTimeoutSeconds, call);
    const core::SaveData* record = Succeeded(call) ? RecordIn(*call.Outcome()) : nullptr;
    // The callback runs on every outcome, so a caller can wait for it.
    got(record ? record->playerName : "");
}

}  // namespace game
