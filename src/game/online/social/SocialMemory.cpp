/*
 * Loads two lists of ids and a table of names from the preferences once, then answers lookups from
 * memory. A change that alters something writes its whole list or table back and flushes at once.
 */
#include "game/online/social/SocialMemory.h"

#include "base/Text.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view NamesKey = "tirvast.names";
constexpr std::size_t MostNames = 300;

void Store(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Flush();
}

}  // namespace

SocialMemory::IdList::IdList(std::string_view key) : key(key) {
    const std::string stored = Preferences::GetString(key);
    for (const std::string_view id : base::Split(stored, ',')) {
        if (!id.empty()) ids.emplace(id);
    }
}

void SocialMemory::IdList::Set(const std::string& id, bool listed) {
    const bool changed = listed ? ids.insert(id).second : ids.erase(id) > 0;
    // Setting what is already so changes nothing and writes nothing.
    if (changed) Store(key, base::Join(std::vector(ids.begin(), ids.end()), ","));
}

SocialMemory::SocialMemory() {
    const std::string stored = Preferences::GetString(NamesKey);
    for (const std::string_view entry : base::Split(stored, '\n')) {
        const std::size_t sign = entry.find('=');
        // An entry without a sign or with an empty id is passed over.
        if (sign != 0 && sign != entry.npos) names.emplace(entry.substr(0, sign), entry.substr(sign + 1));
    }
}

std::string SocialMemory::NameOf(std::string_view id) const {
    const auto found = names.find(id);
    return found == names.end() ? "" : found->second;
}

void SocialMemory::RememberName(const std::string& id, std::string name) {
    // Both characters divide the stored text, so "a=b" is kept as "a b". This comes before the
    // comparison, or such a name would be written anew each time.
    std::ranges::replace_if(name, [](char c) { return c == '\n' || c == '='; }, ' ');
    if (id.empty() || name.empty() || NameOf(id) == name) return;
    // The old entry goes first, so that a rename in a full table pushes nobody out. Otherwise the
    // lowest id goes, not the oldest.
    names.erase(id);
    while (names.size() >= MostNames) names.erase(names.begin());
    names.emplace(id, std::move(name));

    std::string stored;
    for (const auto& [knownId, knownName] : names) stored += fmt::format("{}={}\n", knownId, knownName);
    Store(NamesKey, stored);
}

}  // namespace game
