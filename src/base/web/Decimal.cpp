// The browser's side: the text that `std::from_chars` would take is found here, and the C library's correctly rounded
// reading turns it into the value.
#include "base/Decimal.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace base {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* at, const char* last) {
    while (at != last && IsDigit(*at)) ++at;
    return at;
}

bool StartsWithWord(const char* at, const char* last, std::string_view word) {
    // Checked before the loop, which reads as many characters as `word` has.
    if (static_cast<std::size_t>(last - at) < word.size()) return false;
    for (const char letter : word) {
        // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case one, so `word`
        // must be given in lower case.
        if ((*at++ | 0x20) != letter) return false;
    }
    return true;
}

/// The end of the number that starts at `at`, after any sign: `at` itself when there is none.
const char* EndOfNumber(const char* at, const char* last, std::chars_format format) {
    const char* end = SkipDigits(at, last);
    const bool whole = end != at;
    if (end != last && *end == '.') {
        const char* fraction = SkipDigits(end + 1, last);
        // A point needs a digit on at least one side: "5." and ".5" are numbers, "." is not.
        if (!whole && fraction == end + 1) return at;
        end = fraction;
    } else if (!whole) {
        return at;
    }
    // Fixed format stops before an exponent, so "1e5" ends after the "1"; scientific format takes
    // no number without one.
    const bool exponentAllowed = format != std::chars_format::fixed;
    const bool exponentRequired = format == std::chars_format::scientific;
    if (exponentAllowed && end != last && (*end == 'e' || *end == 'E')) {
        const char* digits = end + 1;
        if (digits != last && (*digits == '+' || *digits == '-')) ++digits;
        const char* exponentEnd = SkipDigits(digits, last);
        // The exponent counts only when it has digits. In general format "1e+" ends after the "1",
        // and the rest is left to the caller.
        if (exponentEnd != digits) return exponentEnd;
    }
    return exponentRequired ? at : end;
}

template <class T>
T ReadWithC(const std::string& text) {
    // A float is read directly, since going through double would round twice and could miss the
    // nearest float.
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text.c_str(), nullptr);
    } else {
        return std::strtod(text.c_str(), nullptr);
    }
}

// Takes a minus sign but no plus. On an error `value` keeps what it held: the result points to
// `first` when there is no number, and past the number when it is out of range.
template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value, std::chars_format format) {
    using Limits = std::numeric_limits<T>;
    const bool negative = first != last && *first == '-';
    // `negative` adds 1 when there is a sign to step over, else 0.
    const char* at = first + negative;
    const T sign = negative ? T(-1) : T(1);

    if (StartsWithWord(at, last, "inf")) {
        value = sign * Limits::infinity();
        // Without the whole longer word only three letters are taken: "infinite" reads as infinity
        // and stops before "inite".
        return {at + (StartsWithWord(at, last, "infinity") ? 8 : 3), std::errc{}};
    }
    if (StartsWithWord(at, last, "nan")) {
        const char* end = at + 3;
        // "nan(" letters, digits and underscores ")" is still a NaN; without its ")" the words stop at "nan".
        if (end != last && *end == '(') {
            const char* inside = end + 1;
            while (inside != last && (std::isalnum(static_cast<unsigned char>(*inside)) || *inside == '_')) ++inside;
            if (inside != last && *inside == ')') end = inside + 1;
        }
        value = sign * Limits::quiet_NaN();
        return {end, std::errc{}};
    }

    const char* end = EndOfNumber(at, last, format);
    if (end == at) return {first, std::errc::invalid_argument};
    // The C functions set errno on an error but do not clear it, so an old ERANGE would be
    // mistaken for a new one.
    errno = 0;
    // The copy holds just the number found, sign included, and ends in a zero. The C reader thus
    // cannot run past `last` or take forms refused above, such as the hexadecimal "0x10", of which
    // only "0" is passed on.
    const T read = ReadWithC<T>(std::string(first, end));
    // ERANGE may also come with a tiny but usable subnormal value, so only infinity and zero count
    // as out of range: "1e400" fails for a double.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
}

}  // namespace

std::from_chars_result ReadDecimal(const char* first, const char* last, float& value, std::chars_format format) {
    return Read(first, last, value, format);
}

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value, std::chars_format format) {
    return Read(first, last, value, format);
}

}  // namespace base
