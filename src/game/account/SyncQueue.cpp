#include "game/account/SyncQueue.h"

#include "core/sync/SyncBatch.h"

namespace game {
namespace {

bool IsOfType(const SyncQueue::Item& item, std::string_view type) {
    return item.json.starts_with(R"({"t":")" + std::string(type) + '"');
}

bool ChangesTheTeam(const SyncQueue::Item& item) {
    constexpr std::string_view Types[] = {"box", "team", "buy", "first", "faint", "collect", "use"};
    return std::ranges::any_of(Types, [&](std::string_view type) { return IsOfType(item, type); });
}

}  // namespace

SyncQueue::Batch SyncQueue::TakeBatch() {
    constexpr std::array Actions = {"events", "newCharacter", "capture", "events", "gacha", "events"};
    const Kind kind = items.front().kind;

    // The server allows coins and loot only for kills that it has seen. But a kill's EXP goes to the team as it
    // was then, so none overtakes a change of the team.
    const auto eventsEnd = std::ranges::find_if(items, [](const Item& item) { return item.kind != Kind::Event; });
    for (auto run = items.begin(); run != eventsEnd;) {
        const auto runEnd = std::find_if(run, eventsEnd, ChangesTheTeam);
        std::stable_partition(run, runEnd, [](const Item& item) { return IsOfType(item, "kill"); });
        run = std::find_if_not(runEnd, eventsEnd, ChangesTheTeam);
    }
    const auto count = std::clamp<std::size_t>(eventsEnd - items.begin(), 1, core::MostEventsPerBatch);

    Batch batch{.action = Actions[std::to_underlying(kind)]};
    while (batch.items.size() < count) {
        batch.payload += (batch.items.empty() ? "" : ",") + items.front().json;
        batch.items.push_back(std::move(items.front()));
        items.pop_front();
    }
    if (kind == Kind::Event || kind == Kind::Claim || kind == Kind::Check)
        batch.payload = R"({"events":[)" + batch.payload + "]}";
    return batch;
}

}  // namespace game
