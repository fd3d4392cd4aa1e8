#include "server/progression/Standing.h"

#include "base/Lists.h"
#include "core/save/SaveData.h"

namespace server {

Standing Standing::Of(const core::SaveData& save) {
    constexpr std::int64_t ScorePerLevel = 1000;
    const auto [level, exp] = save.tamer;
    const std::int64_t towardsNext = exp * ScorePerLevel / core::LevelRules::TamerExpToNext(level);

    Standing standing = {save.playerName, save.gender, level, level * ScorePerLevel + towardsNext};
    for (const std::string& id : save.ownedMembers) {
        const auto* partner = base::Find(save.monsters, id, &core::MonsterProgress::memberId);
        standing.powerScore += partner ? partner->level : 1;
    }
    return standing;
}

}  // namespace server
