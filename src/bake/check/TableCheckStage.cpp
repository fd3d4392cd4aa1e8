/*
 * Parses the baked tables with the parser in core, in a single job that is listed only when the
 * content has sources for tables, and refuses what fails to parse.
 */
#include "bake/check/TableCheckStage.h"

#include "core/tables/Tables.h"

namespace bake {
namespace {

std::vector<std::string> OneJobIfTables(const Pantry& pantry) {
    if (pantry.Sources("tables").empty()) return {};
    return {"tables"};
}

void CheckTables(Job& job, const std::string&) {
    OrRefuse(core::Tables::Parse([&](auto name) { return job.ReadBaked(fmt::format("tables/{}.json", name)); }));
}

}  // namespace

Stage TableCheckStage() {
    return {.name = "table check", .list = OneJobIfTables, .bake = CheckTables, .code = {"bake/check", "core"}};
}

}  // namespace bake
