/*
 * Binds one player's state to the rules for items, eggs and quests for the length of a call. The
 * helpers all work on the one save inside the state, so a record must exist before a Player is
 * built.
 */
#include "server/progression/Player.h"

#include "base/Lists.h"
#include "core/careers/CareerRules.h"
#include "core/party/Team.h"
#include "core/quests/BossRewards.h"

namespace server {

Player::Player(PlayerState& state, const core::Tables& tables, base::Ticks now)
    : state(state),
      save(*state.save),
      tables(tables),
      now(now),
      today(core::BossRewards::ThaiDay(now)),
      inventory(save.items),
      eggs(save, now),
      quests(save) {}

void Player::Normalise() {
    save.Upgrade();
    if (!std::exchange(save.startingItemsGranted, true)) {
        for (const auto& [id, count] : tables.progression.startingItems) inventory.Add(id, count);
    }
    // Members are counted in the order of the species table. When more are out than the limit
    // allows, the earlier species stay and the later ones go to storage.
    int teamSize = 0;
    for (const core::PartnerSpecies& species : tables.partners) {
        if (!core::Team::Has(save, species.id)) continue;
        if (++teamSize <= core::Team::Limit) {
            save.GetOrCreate(species.id);
        } else {
            save.storedMembers.push_back(species.id);
        }
    }
    quests.Refresh(today);
}

void Player::GrantCareerExp(std::string_view careerId, int exp) {
    core::CareerProgress* career = base::Find(save.careers, careerId, &core::CareerProgress::id);
    if (!career) return;
    const int cap = core::CareerRules::LevelCap(save.tamer.level);
    core::LevelRules::Climb(career->level, career->exp, exp, cap, core::CareerRules::ExpToNext);
}

}  // namespace server
