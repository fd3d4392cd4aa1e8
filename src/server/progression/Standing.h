#pragma once

#include <cstdint>
#include <string>

namespace core {
struct SaveData;
}

namespace server {

/// A player's row on the ranking boards.
struct Standing {
    std::string name;
    std::string gender;
    int level = 0;
    std::int64_t tamerScore = 0;  // `core::TamerScore`.
    std::int64_t powerScore = 0;  // The sum of the partners' levels.

    static Standing Of(const core::SaveData& save);

    bool operator==(const Standing&) const = default;
};

}  // namespace server
