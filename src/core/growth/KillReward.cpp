/*
 * Hands out the EXP and bond of one kill, writing the growth into the save and returning what
 * changed. The tamer goes first, because the partners' level caps depend on the level it has after
 * the kill.
 */
#include "core/growth/KillReward.h"

#include "core/items/GearDrops.h"
#include "core/party/Team.h"
#include "core/tables/Tables.h"

namespace core {

KillReward KillReward::Grant(SaveData& save, const Tables& tables, int exp, int enemyLevel,
                             std::string_view activeMemberId) {
    KillReward reward;
    if (exp <= 0) return reward;

    // Fixed before the tamer gains EXP. With a tamer at 10, an enemy at 40 counts as 20, so a
    // partner at 5 still earns EXP and one at 4 does not.
    const int countedLevel = GearDrops::CreditedLevel(enemyLevel, save.tamer.level);
    // An enemy level of 0 or less skips the gap check.
    const auto earnsExp = [&](int level) { return enemyLevel <= 0 || LevelRules::ExpAllowed(level, countedLevel); };
    reward.levelGapTooWide = !earnsExp(save.tamer.level);
    if (!reward.levelGapTooWide) reward.tamerLevelsGained = save.tamer.AddExp(exp);

    // The small addend keeps a product that float rounding left just under a whole number from
    // losing a point.
    const int share = base::FloorToInt(tables.progression.bondHollowExpShare * static_cast<float>(exp) + 0.0001f);
    for (const PartnerSpecies& species : tables.partners) {
        if (!Team::CanFight(save, species.id)) continue;
        MonsterProgress& progress = save.GetOrCreate(species.id);
        const bool active = species.id == activeMemberId;
        const int amount = earnsExp(progress.level) ? (active ? exp : share) : 0;
        // The fields are filled in order, so the Bloom check already sees the new level. A partner
        // too far off in level is still listed, and the active one still gains bond.
        reward.partners.push_back({
            .memberId = species.id,
            .levelsGained = progress.AddExp(amount, tables.LevelCapFor(species.id, save.tamer.level)),
            .unlockedBloom = progress.TryUnlockByLevel(species.releasedStage),
            .bondLevelsGained = active ? progress.AddBond(tables.progression.bondPointsPerKill) : 0,
        });
    }
    return reward;
}

}  // namespace core
