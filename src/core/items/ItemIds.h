#pragma once

#include <string>
#include <string_view>

namespace core {

/// The four items whose effects are built in.
struct ItemIds {
    static constexpr std::string_view BondTonic = "bond_tonic";
    static constexpr std::string_view IncubatorWarmth = "incubator_warmth";
    static constexpr std::string_view HatchCatalyst = "hatch_catalyst";
    static constexpr std::string_view NestSlot = "nest_slot";
    static constexpr std::string_view Consumables[] = {BondTonic, IncubatorWarmth, HatchCatalyst, NestSlot};

    /// English in both languages. Any other id is its own name.
    static std::string DisplayName(std::string_view id) {
        constexpr std::string_view Names[] = {"Bond Tonic", "Incubator Warmth", "Hatch Catalyst", "Nest Slot"};
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (id == Consumables[i]) return std::string(Names[i]);
        }
        return std::string(id);
    }
};

}  // namespace core
