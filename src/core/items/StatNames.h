#pragma once

#include <optional>
#include <string>

#include "core/items/GearTotals.h"

namespace core {

/// The labels that items give their stats.
struct StatNames {
    /// A label that names no stat comes back as it was.
    static std::string English(std::string_view thai);

    /// Reads a Thai or English label, ignoring case and the white space around it.
    static std::optional<GearStat> StatOf(std::string_view label);
};

}  // namespace core
