/*
 * Counts, adds and takes items in the caller's list of stacks. Add reuses the stack of a known id,
 * TryConsume removes a stack that reaches 0, and both raise Changed after the edit.
 */
#include "core/items/Inventory.h"

#include "base/Lists.h"
#include "base/Numbers.h"

namespace core {

int Inventory::Count(std::string_view id) const {
    const ItemStack* stack = base::Find(stacks, id, &ItemStack::id);
    return stack ? stack->count : 0;
}

void Inventory::Add(std::string_view id, int amount) {
    if (id.empty() || amount <= 0) return;
    ItemStack* stack = base::Find(stacks, id, &ItemStack::id);
    if (!stack) stack = &stacks.emplace_back(ItemStack{.id = std::string(id)});
    stack->count = base::SaturatingAdd(stack->count, amount);
    // Passes a copy of the id, which stays valid even if a listener changes the list.
    Changed.Raise(std::string(stack->id), stack->count);
}

bool Inventory::TryConsume(std::string_view id, int amount) {
    const auto stack = std::ranges::find(stacks, id, &ItemStack::id);
    // All or nothing: a stack that holds too few is left untouched.
    if (amount <= 0 || stack == stacks.end() || stack->count < amount) return false;
    stack->count -= amount;
    // Copied first, because erasing destroys the stack while listeners still need its id.
    const ItemStack left = *stack;
    if (left.count == 0) stacks.erase(stack);
    Changed.Raise(left.id, left.count);
    return true;
}

}  // namespace core
