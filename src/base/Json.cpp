/*
 * Measures the nesting before the parser sees the text, and turns the parser's exceptions into
 * errors.
 */
#include "base/Json.h"

namespace base {
namespace {

constexpr int DeepestNesting = 64;

// Counts brackets outside strings: 64 open levels pass, the 65th is refused. Syntax is left to the
// parser.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > DeepestNesting) return true;
    }
    return false;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) return Fail("JSON is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        return Fail("JSON is malformed at byte {}", error.byte);
    } catch (const Json::out_of_range&) {
        // 1e999 is good syntax but overflows a double.
        return Fail("JSON holds a number that is too large");
    }
}

std::string JsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace base
