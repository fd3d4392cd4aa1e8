#pragma once

#include "game/Prelude.h"
#include "game/account/ConnectionWatch.h"
#include "game/account/SyncQueue.h"

namespace game {

/// Reports progress to the authoritative server, asks it for decisions, and keeps the local record in step with it.
/// While the link is not active nothing is sent, and every request is refused at once.
class ServerSync final : public Component {
public:
    static constexpr float LoginTimeoutSeconds = 15;
    static constexpr float CallTimeoutSeconds = 20;
    static constexpr double PositionSendSeconds = 30;

    static inline bool Active = false;
    /// The server's record is on disk, and the scene is about to be loaded again from it.
    static inline bool Reloading = false;
    /// What the title screen shows after the account went to another device.
    static inline std::string KickNotice;

    static void ResetStatics();
    static std::string Status() { return Loc::T(status.th, status.en); }
    static bool ConnectionLost() { return instance && instance->connection.Lost(); }
    /// Everything queued so far has been answered.
    static bool Idle() { return !instance || !instance->flushing; }

    /// Makes the server's record the local one and activates the link; `Active` tells whether it did.
    static Routine Login(std::function<void(const std::string& status)> report);
    /// Gives an empty name when the server holds none or does not answer.
    static Routine FetchServerName(std::function<void(const std::string& name)> got);

    /// A text as a JSON string.
    static std::string Quote(std::string_view text);

    static void Kill(int level, int exp, std::string_view activeMemberId);
    static void Gold(int amount);
    static void Use(std::string_view itemId, std::string_view memberId = {});
    static void Joined(std::string_view memberId);
    static void Simple(std::string_view type, std::string_view key = {}, std::string_view value = {});
    static void QueuePrefs(const core::SaveData& data);
    /// The next preferences go out with the position, however lately one was sent.
    static void HurryPosition();
    static void NewCharacter(std::string_view gender);

    /// Answers may come after their scene has ended, so a callback holds only `Ref`s and ids.
    static void Request(std::string eventType, std::string eventJson, std::function<void(bool applied)> applied);
    static void ClaimQuest(std::string_view questId, std::function<void(bool applied)> applied);
    static void RequestGacha(std::string_view banner, int count, std::function<void(const core::GachaResult*)> done);

    /// The server lays a captured egg at once and the game only after its show, so while `hold` lives the two
    /// records are not compared.
    struct CaptureRoll {
        Task<bool> captured;
        std::shared_ptr<void> hold;
    };
    static CaptureRoll RequestCapture(std::string_view memberId, float hp01, int wildLevel);
    /// Asks the server whether this game still plays the account: false once another device has signed in, which
    /// sends this one to the title as any call would, and while the link is not active.
    static Task<bool> StillPlaying();

    void OnCreate() override;
    void OnFrame() override { connection.Step(Active); }

private:
    struct StatusText {
        std::string_view th, en;
    };
    static constexpr StatusText Offline = {"ออฟไลน์", "Offline"};

    static ServerSync& Instance();
    static void Queue(SyncQueue::Item item);
    static void QueueEvent(std::string json) { Queue({SyncQueue::Kind::Event, std::move(json)}); }

    Routine Flush();
    void Accept(const core::ServerResponse& response);
    void Activate(const core::ServerResponse& response);

    void Reconcile(const core::ServerResponse& response, bool settled);
    void Diverged(const core::ServerResponse& response, const core::SaveData& local, const std::string& localSummary);
    Routine ReloadScene();
    void SignedInElsewhere();
    Routine BackToTitle();

    static inline Ref<ServerSync> instance;
    static inline StatusText status = Offline;

    SyncQueue queue;
    RunningRoutine flushing;
    ConnectionWatch connection;
    std::weak_ptr<void> captureHold;
    std::int64_t lastBatch = 0;
    std::string lastPrefs;
    double lastPosSent = 0, lastDivergeAt = -100;
    Subscription sceneLoaded;
};

}  // namespace game
