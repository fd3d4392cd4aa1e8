#pragma once

#include "core/save/SaveData.h"
#include "game/Prelude.h"

namespace game {

/// The tamer's careers. Only the server counts their EXP; the game learns them, announces rises and applies perks.
struct CareerService {
    /// After each answer to `Learn`, and each time the server's record comes.
    static inline Event<> Changed;

    /// Null for a career that is not learned. The server's next answer replaces it, so never keep it.
    static const core::CareerProgress* Entry(std::string_view id);
    static int Level(std::string_view id);
    static int NextLearnCost();
    static bool CanLearn(std::string_view id);
    static void Learn(const std::string& id, std::function<void(bool learned)> done);

    static void SkillUsed(std::string_view skillId);
    static float SupportCooldownFactor();
    static float CheerEnergyFactor();
    static float CaptureSpFactor();

    static void OnServerState(const core::SaveData& server, core::SaveData& local);
};

}  // namespace game
