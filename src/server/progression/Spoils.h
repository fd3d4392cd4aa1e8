#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Record.h"

namespace core {
struct SpawnerKind;
}

namespace server {

/// What reported kills still entitle a player to. The game rolls its own drops, and reports them after the kills,
/// perhaps some batches later; each must then be something that one of those kills could have dropped.
struct Spoils {
    /// The most kills that are remembered.
    static constexpr int Backlog = 300;

    std::vector<int> gold;                          // The gold value of each kill not yet paid, oldest first.
    std::map<std::string, int, std::less<>> drops;  // By item id, or by the name of a gear set.
    int killsTowardsGear = 0;

    void AddKill(const core::SpawnerKind& kind, int tamerLevelBefore, int tamerLevelAfter);
    bool TakeGold(int amount);
    bool TakeItem(std::string_view itemId);

    RECORD_FIELDS(gold, drops, killsTowardsGear)

private:
    void Allow(std::string_view drop);
    bool Take(std::string_view drop);
    bool TakeGear(std::string_view itemId);
};

}  // namespace server
