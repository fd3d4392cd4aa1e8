#pragma once

#include <array>
#include <string_view>

namespace core {

/// What a report of another player carries. The server refuses any other reason, and more lines.
struct ReportRules {
    static constexpr std::string_view Rude = "rude", Harass = "harass", Cheat = "cheat", Name = "name", Other = "other";
    static constexpr std::array<std::string_view, 5> Reasons{Rude, Harass, Cheat, Name, Other};

    /// The reported player's latest lines of chat that go with it.
    static constexpr int MostLines = 10;
};

}  // namespace core
