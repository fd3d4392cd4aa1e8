#pragma once

#include <charconv>

/// Reads a number with a fraction as `std::from_chars` does: the same text read, the same value and the same errors,
/// on every platform, for the browser's C++ library reads only whole numbers.
namespace base {

std::from_chars_result ReadDecimal(const char* first, const char* last, float& value,
                                   std::chars_format format = std::chars_format::general);
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value,
                                   std::chars_format format = std::chars_format::general);

}  // namespace base
