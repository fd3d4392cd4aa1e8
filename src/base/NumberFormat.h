#pragma once

#include <cstdint>
#include <string>

// The same in every language: commas between groups, a point before decimals, halves away from zero, never "-0".
namespace base {

/// "12,345"
std::string Grouped(std::int64_t value);

/// Exactly this many decimals: `Fixed(2, 1)` is "2.0".
std::string Fixed(double value, int decimals);

/// At most this many decimals: `Decimal(1.5, 2)` is "1.5" and `Decimal(2, 2)` is "2".
std::string Decimal(double value, int mostDecimals);

}  // namespace base
