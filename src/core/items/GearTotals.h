/*
 * Keeps one running sum per stat in an array indexed by the enum, starting at zero.
 */
#pragma once

#include <array>

namespace core {

enum class GearStat {
    Attack,
    Defense,
    MaxHp,
    MaxSp,
    SpRegen,
    HpRegen,
    Crit,
    AttackSpeed,
    MoveSpeed,
    Evasion,
    Resist,
    MagicResist,
    Luck
};

/// The sum of the stat lines that one wearer has on.
class GearTotals {
public:
    // Derived from the last enumerator, so Luck must stay last or the array becomes too short for
    // the stats after it.
    static constexpr std::size_t Count = static_cast<std::size_t>(GearStat::Luck) + 1;

    double operator[](GearStat stat) const { return values[static_cast<std::size_t>(stat)]; }

    void Add(GearStat stat, double amount) { values[static_cast<std::size_t>(stat)] += amount; }
    // Merges another set of sums stat by stat.
    void Add(const GearTotals& other) {
        for (std::size_t i = 0; i < Count; ++i) values[i] += other.values[i];
    }

private:
    std::array<double, Count> values = {};
};

}  // namespace core
