#include "server/progression/WildStock.h"

#include "core/quests/BossRewards.h"
#include "core/tables/SpawnerKind.h"

namespace server {
namespace {

// A boss fight lasts 25 s at the least; a few of its kills may come late together, after a lost connection.
constexpr Pace::Limit UnlistedLimit = {std::chrono::seconds(core::BossRewards::MinFightSeconds), 3};

}  // namespace

bool WildStock::TryTake(const core::SpawnerKind& kind, base::Ticks now) {
    const int alive = kind.count * core::SpawnerKind::MostPlacements;
    if (alive <= 0) return false;
    const std::chrono::duration<float> lifetime(kind.respawnSeconds + core::SpawnerKind::CorpseSeconds);
    const Pace::Limit limit = {std::chrono::duration_cast<base::Ticks>(lifetime) / alive, alive * FreshStocks};
    return kinds[kind.id].TryTake(limit, now);
}

bool WildStock::TryTakeUnlisted(base::Ticks now) {
    return unlisted.TryTake(UnlistedLimit, now);
}

}  // namespace server
