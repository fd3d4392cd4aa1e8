/*
 * Compares dotted versions piece by piece as numbers, where the first difference decides.
 */
#include "core/boot/VersionCompare.h"

#include "base/Text.h"

namespace core {

int VersionCompare::Part(std::string_view text) {
    constexpr int StopReadingAbove = 1'000'000;
    int number = 0;
    for (const char c : base::Trim(text)) {
        // Stopping here keeps the number at 10,000,009 or less, so neither it nor the subtraction
        // in Compare can overflow.
        if (c < '0' || c > '9' || number > StopReadingAbove) break;
        number = number * 10 + (c - '0');
    }
    return number;
}

int VersionCompare::Compare(std::string_view a, std::string_view b) {
    auto left = base::Split(a, '.');
    auto right = base::Split(b, '.');
    const std::size_t pieces = std::max(left.size(), right.size());
    // The shorter version gains empty pieces, which Part reads as 0: "1.2" is compared as 1, 2, 0
    // with "1.2.0".
    left.resize(pieces);
    right.resize(pieces);
    for (std::size_t i = 0; i < pieces; ++i) {
        if (const int difference = Part(left[i]) - Part(right[i])) return difference < 0 ? -1 : 1;
    }
    return 0;
}

}  // namespace core
