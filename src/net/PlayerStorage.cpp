/*
 * Loads and saves a player's texts as JSON through `Accounts`. A load hands its pending call to
 * `ReadValues`, which checks the shape of the answer; a save only waits to be acknowledged.
 */
#include "net/PlayerStorage.h"

#include "net/Answers.h"

namespace net {
namespace {

base::Task<PlayerValues> ReadValues(base::Task<std::string> call) {
    const auto answer = ObjectIn(co_await call);
    if (!answer) co_return base::Fail(answer);
    const auto stored = answer->find("values");
    if (stored == answer->end() || !stored->is_object()) co_return UnreadableAnswer();

    PlayerValues values;
    for (const auto& [key, value] : stored->items()) {
        // One value that is not a text fails the whole load, so that nobody takes part of the map
        // for all of it.
        if (!value.is_string()) co_return UnreadableAnswer();
        values[key] = value.get<std::string>();
    }
    co_return values;
}

}  // namespace

base::Task<PlayerValues> LoadPlayerValues(const Accounts& accounts, const std::vector<std::string>& keys) {
    return ReadValues(accounts.Call(Routes::StorageLoad, base::JsonText({{"keys", keys}})));
}

base::Task<> SavePlayerValues(const Accounts& accounts, const PlayerValues& values) {
    return Acknowledged(accounts.Call(Routes::StorageSave, base::JsonText({{"values", values}})));
}

}  // namespace net
