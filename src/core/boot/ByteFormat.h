#pragma once

#include <cstdint>
#include <string>

#include "base/NumberFormat.h"

namespace core {

/// The size of a download as the player reads it: "1.5 MB".
struct ByteFormat {
    static std::string Size(std::int64_t bytes) {
        constexpr double Kilo = 1 << 10, Mega = 1 << 20, Giga = 1 << 30;
        const auto size = static_cast<double>(bytes);
        if (size < Kilo) return std::to_string(bytes) + " B";
        if (size < Mega) return base::Decimal(size / Kilo, 1) + " KB";
        if (size < Giga) return base::Decimal(size / Mega, 1) + " MB";
        return base::Decimal(size / Giga, 2) + " GB";
    }
};

}  // namespace core
