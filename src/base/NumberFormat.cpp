/*
 * Formats numbers as text; `Decimal` trims what `Fixed` has rounded and printed.
 */
#include "base/NumberFormat.h"

#include <cmath>

#include <fmt/format.h>

namespace base {

std::string Grouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // For "-123" `at` starts at 1, which equals `firstDigit`, so no comma follows the minus sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10., decimals);
    const double rounded = std::round(value * scale) / scale;
    // -0.04 to one decimal rounds to -0, which equals 0 and is replaced by it.
    return fmt::format("{:.{}f}", rounded == 0 ? 0. : rounded, decimals);
}

std::string Decimal(double value, int mostDecimals) {
    std::string text = Fixed(value, mostDecimals);
    // Without a point the zeros count: "100" must not become "1".
    if (!text.contains('.')) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace base
