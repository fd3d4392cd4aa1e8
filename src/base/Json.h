#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Result.h"

namespace base {

/// JSON whose objects keep their keys in order.
using Json = nlohmann::ordered_json;

/// Refuses bad syntax, bad UTF-8 and nesting deep enough to exhaust the stack.
Result<Json> ParseJson(std::string_view text);

/// Never fails: bytes that are not UTF-8 become U+FFFD. An `indent` below 0 gives no white space.
std::string JsonText(const Json& json, int indent = -1);

}  // namespace base
