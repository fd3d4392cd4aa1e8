#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

// Salted Argon2id. Both calls are slow on purpose.
namespace server {

base::Result<std::string> HashPassword(std::string_view password);

/// Takes as long for an empty `hash`, which matches nothing, so that time does not tell which user names exist.
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace server
