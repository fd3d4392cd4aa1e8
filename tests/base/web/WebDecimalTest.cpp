/*
 * Compares ReadDecimal with std::from_chars, which serves as the reference, so no expected values
 * are written down. Every text is read as float and as double in three formats. The two readings
 * must agree on the characters consumed, the error code and the exact bits of the value.
 */
#include <bit>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include "base/Decimal.h"

namespace base {
namespace {

/// What one reading gave: how far it read, its error, and the value's bits.
template <class T>
auto Reading(std::from_chars_result result, const char* first, T value) {
    // Comparing bits tells -0 from 0 and lets a NaN equal itself, neither of which == on the
    // values would do.
    return std::tuple(result.ptr - first, result.ec,
                      std::bit_cast<std::conditional_t<sizeof(T) == 4, int, long>>(value));
}

template <class T>
void ExpectSameAsTheDesktop(std::string_view text, std::chars_format format) {
    // Both start from the same value that is not zero. std::from_chars leaves its target alone
    // when it fails, so a ReadDecimal that wrote 0 on failure would show up here.
    T web = 7, desktop = 7;
    const char* first = text.data();
    const char* last = first + text.size();
    EXPECT_EQ(Reading(ReadDecimal(first, last, web, format), first, web),
              Reading(std::from_chars(first, last, desktop, format), first, desktop))
        << "\"" << text << "\" as " << sizeof(T) * 8 << " bits, format " << static_cast<int>(format);
}

}  // namespace

TEST(WebDecimal, ReadsWhatTheDesktopReads) {
    // Several texts stop partway or depend on the format: "1e" reads as 1 in general format,
    // leaving the e, but is refused in scientific, which requires an exponent. A leading space or
    // plus sign is refused. 1e40 overflows float but not double, and 1e400 overflows both; 1e-50
    // and 1e-400 do the same at the small end.
    const std::string_view texts[] = {"0",
                                      "-0",
                                      "1",
                                      "0.1",
                                      "-2.5",
                                      "3.",
                                      ".5",
                                      "1e3",
                                      "1E-3",
                                      "2.5e+2",
                                      "1e",
                                      "1e+",
                                      "1e3x",
                                      "12abc",
                                      "  1",
                                      "+1",
                                      "-",
                                      ".",
                                      "-.",
                                      "x",
                                      "",
                                      "inf",
                                      "-INF",
                                      "infinity",
                                      "infinit",
                                      "nan",
                                      "NaN(abc_1)",
                                      "nan(",
                                      "nan()x",
                                      "1e40",
                                      "1e400",
                                      "1e-50",
                                      "1e-400",
                                      "0.1000000000000000055511151231257827",
                                      "340282356779733661637539395458142568448",
                                      "0x1p3",
                                      "00012.500",
                                      "1.5.5",
                                      "-1e-5-"};
    for (const std::string_view text : texts) {
        for (const auto format :
             {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
            ExpectSameAsTheDesktop<float>(text, format);
            ExpectSameAsTheDesktop<double>(text, format);
        }
    }
}

}  // namespace base
