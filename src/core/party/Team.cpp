/*
 * Team membership is derived: a partner is on the team when it is in `ownedMembers` but not in
 * `storedMembers`. Joining therefore adds to the first list, and to the second only when the team
 * is full, while moves between team and box touch the second alone.
 */
#include "core/party/Team.h"

#include "base/Lists.h"

namespace core {

int Team::Size(const SaveData& save) {
    return static_cast<int>(std::ranges::count_if(save.ownedMembers, [&](const auto& id) { return Has(save, id); }));
}

bool Team::Has(const SaveData& save, std::string_view memberId) {
    return base::Contains(save.ownedMembers, memberId) && !base::Contains(save.storedMembers, memberId);
}

bool Team::CanFight(const SaveData& save, std::string_view memberId) {
    // An egg with `captured` set leaves a partner of the same id able to fight.
    const auto faintedInto = [&](const Egg& egg) { return egg->memberId == memberId && !egg->captured; };
    return Has(save, memberId) && std::ranges::none_of(save.eggs, faintedInto);
}

bool Team::Join(SaveData& save, std::string_view memberId) {
    if (base::Contains(save.ownedMembers, memberId)) return false;
    if (Size(save) >= Limit) {
        save.storedMembers.emplace_back(memberId);
    } else {
        save.GetOrCreate(memberId);
    }
    save.ownedMembers.emplace_back(memberId);
    return true;
}

bool Team::MoveToBox(SaveData& save, std::string_view memberId) {
    // The team keeps at least one member, and since `CanFight` implies `Has`, no id is boxed
    // twice.
    if (Size(save) < 2 || !CanFight(save, memberId)) return false;
    save.storedMembers.emplace_back(memberId);
    return true;
}

bool Team::MoveToTeam(SaveData& save, std::string memberId) {
    if (Size(save) >= Limit || !base::RemoveFirst(save.storedMembers, memberId)) return false;
    save.GetOrCreate(memberId);
    return true;
}

}  // namespace core
