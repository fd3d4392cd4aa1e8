/*
 * Hands both widths straight to `std::from_chars`, so `value` stays untouched when the text is no
 * number or out of range.
 */
#include "base/Decimal.h"

namespace base {

std::from_chars_result ReadDecimal(const char* first, const char* last, float& value, std::chars_format format) {
    return std::from_chars(first, last, value, format);
}

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value, std::chars_format format) {
    return std::from_chars(first, last, value, format);
}

}  // namespace base
