#include "server/progression/WildStock.h"

#include "core/tables/SpawnerKind.h"

namespace server {

bool WildStock::TryTake(const core::SpawnerKind& kind, base::Ticks now) {
    const int alive = kind.count * MostPlacements;
    if (alive <= 0) return false;
    const std::chrono::duration<float> lifetime(kind.respawnSeconds + CorpseSeconds);
    const Pace::Limit limit = {std::chrono::duration_cast<base::Ticks>(lifetime) / alive, alive * FreshStocks};
    return kinds[kind.id].TryTake(limit, now);
}

}  // namespace server
