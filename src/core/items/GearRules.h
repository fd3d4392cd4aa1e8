/*
 * Converts summed gear stats into the factors and chances of a fight. Ratings for attack, HP and
 * defense follow curves without a cap, and a negative rating counts as 0. Percent stats go through
 * Share, which limits them and returns a fraction.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/items/GearTotals.h"

namespace core {

struct StatAmount {
    GearStat stat;
    double amount;
};

/// Turns stat lines into numbers, and their sums into a fighter's multipliers and chances.
struct GearRules {
    // The rating that doubles attack: 500 gives a multiplier of 1.5.
    static constexpr double AttackRatingPerDouble = 1000;
    // The rating that halves the damage taken; 3000 leaves a quarter, and no rating brings it to
    // 0.
    static constexpr double DefenseRatingPerHalf = 1000;
    static constexpr double HpRatingPerDouble = 3000;
    static constexpr double CritDamage = 1.5;
    static constexpr double LuckToCrit = 0.5;
    static constexpr double MaxCritPercent = 50;
    static constexpr double MaxAttackSpeedPercent = 50;
    static constexpr double MaxMoveSpeedPercent = 30;
    static constexpr double MaxEvasionPercent = 30;
    static constexpr double MaxResistPercent = 40;

    /// The stat that the label names, and the first number in the value with its sign.
    static std::optional<StatAmount> TryParse(std::string_view label, std::string_view value);

    static bool IsPartnerSlot(std::string_view equipSlot) {
        // "charm" is the slot that GearDrops::EquipSlot gives for "orb", so the piece's name and
        // its slot both match.
        return equipSlot == "collar" || equipSlot == "scarf" || equipSlot == "orb" || equipSlot == "charm";
    }

    static double AttackMultiplier(double rating) { return 1 + std::max(0., rating) / AttackRatingPerDouble; }
    static double MaxHpMultiplier(double rating) { return 1 + std::max(0., rating) / HpRatingPerDouble; }
    // A total of 80 percent is cut to 50 and gives a rate of 1.5.
    static double AttackRate(double percent) { return 1 + Share(percent, MaxAttackSpeedPercent); }
    static double MoveSpeed(double percent) { return 1 + Share(percent, MaxMoveSpeedPercent); }
    static double EvadeChance(double percent) { return Share(percent, MaxEvasionPercent); }

    // The cap applies to the sum, so luck cannot lift the chance past 0.5. Crit 10 with luck 20
    // gives 0.2.
    static double CritChance(double critPercent, double luckPercent) {
        return Share(critPercent + LuckToCrit * luckPercent, MaxCritPercent);
    }
    static double DefenseDamageTaken(double rating) {
        return DefenseRatingPerHalf / (std::max(0., rating) + DefenseRatingPerHalf);
    }
    // Both resistances share one cap: 30 and 20 make 50, cut to 40, so 0.6 of the damage remains.
    static double ResistDamageTaken(double resist, double magicResist) {
        return 1 - Share(resist + magicResist, MaxResistPercent);
    }
    // The two factors multiply: defense 1000 and resist 20 leave 0.5 * 0.8 = 0.4.
    static double DamageTaken(const GearTotals& totals) {
        return DefenseDamageTaken(totals[GearStat::Defense]) *
               ResistDamageTaken(totals[GearStat::Resist], totals[GearStat::MagicResist]);
    }

private:
    static double Share(double percent, double mostPercent) { return std::clamp(percent, 0., mostPercent) / 100; }
};

}  // namespace core
