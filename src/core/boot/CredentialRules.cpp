/*
 * Checks a user name and a password for length first and then for the kinds of character they
 * hold, and returns the first complaint in the current language. Both work on UTF-16 units, so a
 * character above U+FFFF counts as two towards the length.
 */
#include "core/boot/CredentialRules.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/Loc.h"

namespace core {
namespace {

// The order matters: ValidateUsername takes whatever comes before Symbol as a plain letter or
// digit.
enum class CharacterClass { Upper, Lower, Digit, Symbol, WhiteSpace };

CharacterClass ClassOf(char16_t c) {
    if (c >= 'A' && c <= 'Z') return CharacterClass::Upper;
    if (c >= 'a' && c <= 'z') return CharacterClass::Lower;
    if (c >= '0' && c <= '9') return CharacterClass::Digit;
    // Whatever is neither ASCII letter, ASCII digit nor white space is a symbol, Thai letters and
    // halves of surrogate pairs included.
    return base::IsWhiteSpace(c) ? CharacterClass::WhiteSpace : CharacterClass::Symbol;
}

}  // namespace

std::optional<std::string> CredentialRules::ValidateUsername(std::string_view username) {
    const std::u16string units = base::ToUtf16(username);
    if (units.size() < UserMin || units.size() > UserMax) {
        return Loc::T(fmt::format("ชื่อผู้ใช้ต้องยาว {0}–{1} ตัว", UserMin, UserMax),
                      fmt::format("Username must be {0}–{1} characters", UserMin, UserMax));
    }
    const auto isAllowed = [](char16_t c) {
        // Symbols and white space pass only when listed here, so "a.b" is allowed and "a b" is
        // not.
        return ClassOf(c) < CharacterClass::Symbol || std::u16string_view(u".-@_").contains(c);
    };
    if (std::ranges::all_of(units, isAllowed)) return std::nullopt;
    return Loc::T("ชื่อผู้ใช้ใช้ได้เฉพาะ a–z 0–9 . - @ _", "Usernames may only use a–z 0–9 . - @ _");
}

std::optional<std::string> CredentialRules::ValidatePassword(std::string_view password) {
    const std::u16string units = base::ToUtf16(password);
    if (units.size() < PassMin || units.size() > PassMax) {
        return Loc::T(fmt::format("รหัสผ่านต้องยาว {0}–{1} ตัว", PassMin, PassMax),
                      fmt::format("Password must be {0}–{1} characters", PassMin, PassMax));
    }
    using enum CharacterClass;
    // Counts the units of one class. White space is neither asked for nor refused, so a password
    // may hold spaces, but they do not serve as its symbol.
    const auto holds = [&](CharacterClass wanted) { return std::ranges::count(units, wanted, ClassOf) > 0; };
    if (holds(Upper) && holds(Lower) && holds(Digit) && holds(Symbol)) return std::nullopt;
    return Loc::T("รหัสผ่านต้องมีตัวพิมพ์ใหญ่ ตัวพิมพ์เล็ก ตัวเลข และสัญลักษณ์อย่างละตัว",
                  "Password needs an upper-case letter, a lower-case letter, a digit and a symbol");
}

}  // namespace core
