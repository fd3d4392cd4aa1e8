/*
 * Checks a player's report, keeps it as one JSON text beside its time and reporter, and reads the
 * newest ones back.
 */
#include "server/players/Reports.h"

#include <fmt/chrono.h>

#include "core/chat/ReportRules.h"
#include "net/Protocol.h"
#include "server/RandomId.h"

namespace server::Reports {
namespace {

constexpr std::size_t MostFieldBytes = 256;
constexpr std::size_t MostLineBytes = 1024;

std::string TimeText(base::Ticks instant) {
    // Whole seconds are printed in UTC, so 1500 ms gives 1970-01-01T00:00:01Z.
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(base::UnixMilliseconds(instant) / 1000));
}

}  // namespace

base::Result<> File(Database& database, const std::string& reporter, Arguments& report, base::Ticks now) {
    base::Json details{{"time", TimeText(now)}, {"reporter", reporter}};
    for (const char* key : {"target", "name", "reason", "map", "room"}) details[key] = report.Text(key, MostFieldBytes);
    details["lines"] = report.Texts("lines", core::ReportRules::MostLines, MostLineBytes);
    // The reads above return plain values even for a bad field, so nothing may be stored before
    // Checked has passed.
    if (const auto checked = report.Checked(); !checked) return checked;
    if (details["target"] == "" ||
        std::ranges::count(core::ReportRules::Reasons, details["reason"].get<std::string>()) == 0) {
        return Refuse(net::ErrorCodes::InvalidParameters, "A report needs a target and a known reason");
    }
    const Statement keep{"INSERT INTO reports VALUES ($1, $2, $3, $4)",
                         {RandomId(), now.count(), reporter, base::JsonText(details)}};
    return base::WithoutValue(database.Write({keep}));
}

base::Result<std::vector<std::string>> Latest(Database& database, int count) {
    // Descending order lets LIMIT keep the newest. With reports made at 1, 2 and 3 and a count of
    // 2, the query gives 3, 2 and the reversal below turns that into 2, 3.
    const auto rows = database.Read({"SELECT details FROM reports ORDER BY made_at DESC LIMIT $1", {count}});
    if (!rows) return base::Fail(rows);
    std::vector<std::string> lines;
    for (const Row& row : *rows) lines.push_back(row.Text(0));
    std::ranges::reverse(lines);
    return lines;
}

}  // namespace server::Reports
