#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core {

/// The gear sets, and which piece of them a kill drops.
struct GearDrops {
    static constexpr std::string_view Traveler = "traveler";
    static constexpr std::string_view Deepwood = "deepwood";
    static constexpr std::string_view Magma = "magma";
    static constexpr std::array<std::string_view, 11> Pieces = {
        "helmet", "armor", "pants", "boots", "weapon", "necklace", "cape", "ring", "collar", "scarf", "orb"};

    static constexpr double Chance = 0.06;
    static constexpr int MinKillsBetween = 10;
    static constexpr int DeepwoodMaxKillLevel = 20;
    static constexpr int MagmaMinKillLevel = 35;
    static constexpr int KillLevelAboveTamer = 10;

    static std::string Id(std::string_view set, std::string_view piece);
    static std::vector<std::string> Set(std::string_view set);
    static std::string_view EquipSlot(std::string_view piece);

    /// A monster far above the tamer counts as only ten levels above.
    static int CreditedLevel(int monsterLevel, int tamerLevel);
    static std::optional<std::string_view> SetFor(int killLevel);

    /// `roll` and `pick` are uniform numbers from 0 to 1.
    static std::optional<std::string> Roll(int killLevel, int killsSinceLastPiece, double roll, double pick);
    static bool Allowed(std::string_view id, int killLevel);
};

}  // namespace core
