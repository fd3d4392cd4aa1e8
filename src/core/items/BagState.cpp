/*
 * Edits the two id lists that the state was built over, so changes land directly in the caller's
 * data, and raises Changed after the edit.
 */
#include "core/items/BagState.h"

#include "base/Lists.h"

namespace core {

bool BagState::IsEquipped(std::string_view id) const {
    return base::Contains(equipped, id);
}

bool BagState::IsLocked(std::string_view id) const {
    return base::Contains(locked, id);
}

void BagState::Equip(std::string id, std::span<const std::string> sameSlotIds) {
    if (id.empty()) return;
    for (const std::string& other : sameSlotIds) base::RemoveFirst(equipped, other);
    // `sameSlotIds` may leave out `id` itself, so this check keeps a worn item from being listed
    // twice.
    if (!IsEquipped(id)) equipped.push_back(std::move(id));
    Changed.Raise();
}

void BagState::Unequip(std::string_view id) {
    if (base::RemoveFirst(equipped, id)) Changed.Raise();
}

void BagState::SetLocked(std::string_view id, bool value) {
    // Asking for the state already in force raises no event and adds no second entry.
    if (id.empty() || IsLocked(id) == value) return;
    if (value) {
        locked.emplace_back(id);
    } else {
        base::RemoveFirst(locked, id);
    }
    Changed.Raise();
}

}  // namespace core
