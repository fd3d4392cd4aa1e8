#pragma once

#include "core/save/SaveData.h"
#include "game/Prelude.h"

namespace game {

/// Mirrors the save file in the player's cloud storage. The game does not start it, since the server keeps the record.
class SaveSync final : public Component {
public:
    static constexpr double PushDelaySeconds = 20;
    static constexpr float TimeoutSeconds = 12;

    static std::string Status();
    /// The file is uploaded a while later. It does nothing before `SyncAtLogin` has ended.
    static void MarkDirty();
    /// Keeps the newer of the local save and the cloud's.
    static Routine SyncAtLogin(std::function<void(const std::string& status)> report = {});
    static bool IsNewer(const core::SaveData& a, const core::SaveData& b);

    void OnCreate() override;
    void OnFrame() override;

private:
    struct StatusText {
        std::string_view th, en;
    };

    static constexpr StatusText LocalOnly{"ออฟไลน์ (ใช้เซฟในเครื่อง)", "Offline (using local save)"};

    static SaveSync& Instance();

    StatusText Reconcile(const std::string& cloudJson);
    void StartPush();
    Routine Push();

    static inline Ref<SaveSync> instance;

    StatusText status{"ออฟไลน์", "Offline"};
    /// There is none while the cloud has all.
    std::optional<double> dirtySince;
    RunningRoutine pushing;
    bool loginSyncDone = false;
    Subscriptions subscriptions;
};

}  // namespace game
