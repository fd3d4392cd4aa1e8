/*
 * Reads a JSON list of Thai and English pairs into a sorted map and answers exact lookups from it.
 */
#include "game/state/SceneTextTable.h"

#include "base/JsonRecord.h"

namespace game {
namespace {

struct Entry {
    std::string th, en;

    RECORD_FIELDS(th, en)
};

struct Table {
    std::vector<Entry> entries;

    RECORD_FIELDS(entries)
};

}  // namespace

base::Result<SceneTextTable> SceneTextTable::Parse(std::string_view json) {
    const auto read = base::FromJsonText<Table>(json);
    if (!read) return base::Fail(read);

    SceneTextTable table;
    for (const auto& [th, en] : read->entries) {
        if (!th.empty() && !en.empty()) table.toEnglish[th] = en;
    }
    return table;
}

// Null means that there is no English. The pointer leads into this table's own map, so it must not
// outlive the table.
const std::string* SceneTextTable::EnglishOf(std::string_view thai) const {
    const auto found = toEnglish.find(thai);
    return found == toEnglish.end() ? nullptr : &found->second;
}

}  // namespace game
