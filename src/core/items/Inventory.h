#pragma once

#include <span>
#include <vector>

#include "base/Event.h"
#include "core/items/ItemStack.h"

namespace core {

/// Counts items in place, in the list it is built over.
class Inventory {
public:
    explicit Inventory(std::vector<ItemStack>& backing) : stacks(backing) {}

    std::span<const ItemStack> Stacks() const { return stacks; }
    int UsedSlots() const { return static_cast<int>(stacks.size()); }
    int Count(std::string_view id) const;

    void Add(std::string_view id, int amount);
    bool TryConsume(std::string_view id, int amount);

    /// The item's id and its new count.
    base::Event<const std::string&, int> Changed;

private:
    std::vector<ItemStack>& stacks;
};

}  // namespace core
