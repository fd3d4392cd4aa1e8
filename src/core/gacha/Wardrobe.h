#pragma once

#include <string_view>

#include "core/save/SaveData.h"

namespace core {

/// The costumes that a tamer may wear: the one of its gender that every tamer has, and those it drew from the banner
/// of its gender.
struct Wardrobe {
    static constexpr std::string_view FemaleStarter = "female_adventure";
    static constexpr std::string_view MaleStarter = "male_adventure";

    static std::string_view StarterFor(std::string_view gender) {
        return gender == "male" ? MaleStarter : FemaleStarter;
    }

    /// Wearing nothing is allowed: the game then dresses the tamer in its starter.
    static bool MayWear(const SaveData& save, std::string_view costumeId);
};

}  // namespace core
