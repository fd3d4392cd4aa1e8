#pragma once

#include <optional>
#include <string>

namespace core {

/// What a user name and a password must be like. Each check gives a message ready to show, or nothing.
struct CredentialRules {
    static constexpr int UserMin = 3;
    static constexpr int UserMax = 20;
    static constexpr int PassMin = 8;
    static constexpr int PassMax = 30;

    static std::optional<std::string> ValidateUsername(std::string_view username);
    static std::optional<std::string> ValidatePassword(std::string_view password);
};

}  // namespace core
