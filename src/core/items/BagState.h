#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Event.h"

namespace core {

/// Which items are worn and which are locked against selling, kept in the lists it is built over.
class BagState {
public:
    BagState(std::vector<std::string>& equipped, std::vector<std::string>& locked)
        : equipped(equipped), locked(locked) {}

    std::span<const std::string> Equipped() const { return equipped; }
    bool IsEquipped(std::string_view id) const;
    bool IsLocked(std::string_view id) const;

    /// Takes off whatever is worn of `sameSlotIds` first.
    void Equip(std::string id, std::span<const std::string> sameSlotIds);
    void Unequip(std::string_view id);
    void SetLocked(std::string_view id, bool value);

    base::Event<> Changed;

private:
    std::vector<std::string>& equipped;
    std::vector<std::string>& locked;
};

}  // namespace core
