#pragma once

#include <string>

namespace base {

/// 128 bits from the system's secure random source, as 32 lower-case hexadecimal digits.
std::string NewGuid();

}  // namespace base
