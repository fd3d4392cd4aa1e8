/*
 * Parses all the tables at the first call and keeps them for the rest of the run; a parse error
 * goes to `Abort` with its message.
 */
#include "game/state/GameTables.h"

#include "engine/assets/ContentFiles.h"
#include "engine/platform/Log.h"

namespace game {

const core::Tables& GameTables() {
    static const auto tables = core::Tables::Parse(
        [](std::string_view name) { return engine::ContentFiles::Read(fmt::format("tables/{}.json", name)); });
    if (!tables) engine::Abort("The game's files are damaged: " + tables.error().message);
    return *tables;
}

}  // namespace game
