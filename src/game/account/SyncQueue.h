#pragma once

#include <deque>
#include <functional>

#include "core/sync/ServerResponse.h"

namespace game {

/// What waits to go to the server, in order, and the calls that it makes up.
class SyncQueue {
public:
    /// A check holds nothing: its answer only tells whether this game still plays the account.
    enum class Kind { Event, NewCharacter, Capture, Claim, Gacha, Check };

    struct Item {
        Kind kind;
        std::string json;
        /// Gets the server's answer; one with `ok` false when there will never be any.
        std::function<void(const core::ServerResponse&)> answer = {};
    };

    struct Batch {
        std::string action, payload;
        std::vector<Item> items;
    };

    bool Empty() const { return items.empty(); }
    void Add(Item item) { items.push_back(std::move(item)); }

    /// The plain events at the head, kills first, or else the one item there.
    Batch TakeBatch();
    std::deque<Item> TakeAll() { return std::exchange(items, {}); }

private:
    std::deque<Item> items;
};

}  // namespace game
