#pragma once

#include <optional>
#include <string>

namespace core {

/// What a player may be called.
struct NameRules {
    static constexpr int MinLength = 2;
    static constexpr int MaxLength = 12;

    static std::string Clean(std::string_view name);

    /// What is wrong with the cleaned name, ready to show; nothing for a good one.
    static std::optional<std::string> Validate(std::string_view name);
};

}  // namespace core
