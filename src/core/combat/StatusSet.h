#pragma once

#include <vector>

namespace core {

enum class StatusKind { Cheer, Guard, Hex };

/// Factors on a fighter's attack, damage taken and speed, and how long they last.
struct StatusPreset {
    StatusKind kind;
    double attack;
    double damageTaken;
    double speed;
    double seconds;
};

/// The timed effects on one fighter, at most one of each kind.
class StatusSet {
public:
    /// An effect that is applied again starts its time afresh.
    void Apply(const StatusPreset& preset, double now);
    bool Remove(StatusKind kind);

    /// Drops the expired effects, and says whether there were any.
    bool Prune(double now);
    void Clear() { effects.clear(); }

    /// Expired effects count until they are pruned.
    int Count() const { return static_cast<int>(effects.size()); }
    double Remaining(StatusKind kind, double now) const;
    bool Has(StatusKind kind, double now) const { return Remaining(kind, now) > 0; }

    double AttackMultiplier(double now) const { return Product(&StatusPreset::attack, now); }
    double DamageTakenMultiplier(double now) const { return Product(&StatusPreset::damageTaken, now); }
    double SpeedMultiplier(double now) const { return Product(&StatusPreset::speed, now); }

private:
    struct Effect : StatusPreset {
        double endsAt;
    };

    double Product(double StatusPreset::* factor, double now) const;

    std::vector<Effect> effects;
};

}  // namespace core
