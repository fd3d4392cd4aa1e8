#include "game/account/SyncQueue.h"

namespace game {

SyncQueue::Batch SyncQueue::TakeBatch() {
    constexpr std::array Actions = {"events", "newCharacter", "capture", "events", "gacha"};
    const Kind kind = items.front().kind;

    // The server allows coins and loot only for kills that it has seen.
    const auto eventsEnd = std::ranges::find_if(items, [](const Item& item) { return item.kind != Kind::Event; });
    std::stable_partition(items.begin(), eventsEnd,
                          [](const Item& item) { return item.json.starts_with(R"({"t":"kill")"); });
    const auto count = std::clamp<std::size_t>(eventsEnd - items.begin(), 1, MaxEventsPerBatch);

    Batch batch{.action = Actions[std::to_underlying(kind)]};
    while (batch.items.size() < count) {
        batch.payload += (batch.items.empty() ? "" : ",") + items.front().json;
        batch.items.push_back(std::move(items.front()));
        items.pop_front();
    }
    if (kind == Kind::Event || kind == Kind::Claim) batch.payload = R"({"events":[)" + batch.payload + "]}";
    return batch;
}

}  // namespace game
