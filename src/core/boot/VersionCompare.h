#pragma once

#include <string_view>

namespace core {

/// Orders dotted version texts: 1.2 equals 1.2.0, and 1.10 is newer than 1.9.
struct VersionCompare {
    /// The number that one piece begins with: 2 for "2-beta".
    static int Part(std::string_view text);

    /// -1 when `a` is older, 1 when it is newer, else 0.
    static int Compare(std::string_view a, std::string_view b);
    static bool IsOlder(std::string_view version, std::string_view than) { return Compare(version, than) < 0; }
};

}  // namespace core
