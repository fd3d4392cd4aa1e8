#pragma once

#include "core/quests/QuestCatalog.h"
#include "core/save/SaveData.h"
#include "game/Prelude.h"

namespace game {

enum class QuestMarker { None, Available, RewardReady };

/// The player's quests. Only the server counts their progress; the game accepts them, claims them and tells of them.
struct QuestService {
    using Quest = core::QuestDef;

    static inline Event<> Changed;

    /// Tells the server of each map that is entered from now on.
    static void Boot();

    /// Null for a quest that is not started. The server's next answer replaces it, so never keep it.
    static const core::QuestProgress* Entry(std::string_view id);
    static int Progress(const Quest& quest);
    static bool IsClaimed(std::string_view id);
    static bool IsDone(const Quest& quest);
    static bool CanClaim(const Quest& quest) { return IsDone(quest) && !IsClaimed(quest.id); }
    static bool IsActive(const Quest& quest) { return Entry(quest.id) && !IsClaimed(quest.id) && !IsDone(quest); }
    static bool PrereqMet(const Quest& quest) { return quest.prereq.empty() || IsClaimed(quest.prereq); }
    static bool IsAvailable(const Quest& quest);
    static int ClaimableCount(std::optional<core::QuestKind> kind = {});
    static QuestMarker NpcMarker(std::string_view npcId);

    /// Both need the server. `done` may be called after the scene has ended.
    static void Accept(const Quest& quest);
    static void Claim(const Quest& quest, std::function<void(bool paid)> done);

    static void OnServerState(const core::SaveData& server, core::SaveData& local);

    /// While one is kept, the quests that the server finds complete are told of only once it is let go, so that the
    /// outcome of a capture comes before the quest that it completed.
    [[nodiscard]] static std::shared_ptr<void> HoldNotices();
};

}  // namespace game
