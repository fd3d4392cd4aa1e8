#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace base {

template <class List, class Value, class Key = std::identity>
bool Contains(const List& list, const Value& value, Key key = {}) {
    return std::any_of(std::begin(list), std::end(list), [&](auto& each) { return std::invoke(key, each) == value; });
}

/// The first element with this key, or null: `Find(items, id, &ItemStack::id)`.
template <class List, class Value, class Key>
auto* Find(List& list, const Value& value, Key key) {
    const auto found =
        std::find_if(std::begin(list), std::end(list), [&](auto& each) { return std::invoke(key, each) == value; });
    return found == std::end(list) ? nullptr : &*found;
}

/// Whether there was one to remove.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace base
