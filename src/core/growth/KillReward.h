#pragma once

#include <string>
#include <vector>

namespace core {

struct SaveData;
struct Tables;

/// What one defeated monster did for the tamer and the team.
struct KillReward {
    struct Partner {
        std::string memberId;
        int levelsGained = 0;
        bool unlockedBloom = false;
        int bondLevelsGained = 0;
    };

    bool levelGapTooWide = false;  // The tamer got no EXP for that reason.
    int tamerLevelsGained = 0;
    std::vector<Partner> partners;  // Every member that can fight, in the order of the roster.

    /// Shares out the EXP and bond of a kill. `activeMemberId` is empty when no partner is out.
    static KillReward Grant(SaveData& save, const Tables& tables, int exp, int enemyLevel,
                            std::string_view activeMemberId);
};

}  // namespace core
