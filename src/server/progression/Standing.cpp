/*
 * Builds a ranking row from a save, which it only reads.
 */
#include "server/progression/Standing.h"

#include "base/Lists.h"
#include "core/growth/TamerScore.h"
#include "core/save/SaveData.h"

namespace server {

Standing Standing::Of(const core::SaveData& save) {
    const auto [level, exp] = save.tamer;
    Standing standing = {save.playerName, save.gender, level, core::TamerScore::Of(level, exp)};
    for (const std::string& id : save.ownedMembers) {
        const auto* partner = base::Find(save.monsters, id, &core::MonsterProgress::memberId);
        // An owned partner without a progress entry counts as level 1, so levels 5 and 3 and one
        // without give 9.
        standing.powerScore += partner ? partner->level : 1;
    }
    return standing;
}

}  // namespace server
