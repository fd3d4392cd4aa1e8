/*
 * Reads one stat line, such as "Attack" with "+12", into a stat and a signed amount.
 */
#include "core/items/GearRules.h"

#include "base/Decimal.h"
#include "base/Text.h"
#include "core/items/StatNames.h"

namespace core {

std::optional<StatAmount> GearRules::TryParse(std::string_view label, std::string_view value) {
    const std::optional<GearStat> stat = StatNames::StatOf(label);
    const std::size_t digits = value.find_first_of("0123456789");
    if (!stat || digits == std::string_view::npos) return std::nullopt;

    double amount = 0;
    base::ReadDecimal(value.data() + digits, value.data() + value.size(), amount, std::chars_format::fixed);
    // The sign comes from the text before the first digit, and trimming lets "- 5" count as
    // negative too.
    const bool negative = base::Trim(value.substr(0, digits)).ends_with('-');
    return StatAmount{*stat, negative ? -amount : amount};
}

}  // namespace core
