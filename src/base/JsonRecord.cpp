/*
 * Writes JSON strings, and builds the reader's error text from a reason and a path.
 */
#include "base/JsonRecord.h"

namespace base {

void AppendJsonString(std::string& out, std::string_view text) {
    // Printable ASCII without quotes or backslashes needs no escaping and is copied; the rest goes
    // through `JsonText`.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        ((out += '"') += text) += '"';
    } else {
        out += JsonText(text);
    }
}

namespace detail {

std::unexpected<Error> RecordReader::Failure() const {
    return Fail("{} {}", path.empty() ? "JSON" : path.substr(path.starts_with('.') ? 1 : 0), reason);
}

bool RecordReader::Refuse(std::string why) {
    reason = std::move(why);
    return false;
}

// Callers prepend while returning outwards: ".level", "[2].level", ".eggs[2].level". `Failure`
// drops the leading point.
bool RecordReader::Under(std::string_view key) {
    path = fmt::format(".{}{}", key, path);
    return false;
}

bool RecordReader::At(std::size_t index) {
    path = fmt::format("[{}]{}", index, path);
    return false;
}

}  // namespace detail
}  // namespace base
