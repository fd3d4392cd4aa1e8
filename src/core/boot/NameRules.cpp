/*
 * Trims a player's name and checks its length, then its characters, then its spacing, returning
 * the first complaint in the current language.
 */
#include "core/boot/NameRules.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/Loc.h"

namespace core {

std::string NameRules::Clean(std::string_view name) {
    return std::string(base::Trim(name));
}

std::optional<std::string> NameRules::Validate(std::string_view name) {
    // Trimmed here too, so a raw name is judged as Clean would leave it, and one of spaces alone
    // is too short.
    const std::u16string units = base::ToUtf16(base::Trim(name));
    if (units.size() < MinLength) {
        return Loc::T(fmt::format("ชื่อต้องยาวอย่างน้อย {0} ตัวอักษร", MinLength),
                      fmt::format("Name must be at least {0} characters", MinLength));
    }
    if (units.size() > MaxLength) {
        return Loc::T(fmt::format("ชื่อยาวได้ไม่เกิน {0} ตัวอักษร", MaxLength),
                      fmt::format("Name can be at most {0} characters", MaxLength));
    }
    const auto isAllowed = [](char16_t c) {
        // Thai is allowed as a whole block because its tone marks and some vowels are not letters
        // to Unicode. Units are tested singly, so characters above U+FFFF are refused.
        return base::IsLetter(c) || base::IsDigit(c) || base::IsThai(c) || c == ' ' || c == '_';
    };
    if (!std::ranges::all_of(units, isAllowed)) {
        return Loc::T("ใช้ได้เฉพาะตัวอักษร ตัวเลข เว้นวรรค และ _", "Only letters, numbers, spaces and _ are allowed");
    }
    if (units.contains(u"  ")) return Loc::T("ห้ามเว้นวรรคติดกัน", "No double spaces");
    return std::nullopt;
}

}  // namespace core
