#pragma once

#include <cstdint>
#include <string>

namespace server {

/// `digits` hexadecimal digits that nobody can guess.
std::string RandomId(std::size_t digits = 32);

std::uint64_t RandomSeed();

}  // namespace server
