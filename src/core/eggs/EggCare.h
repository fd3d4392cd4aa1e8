#pragma once

#include "core/eggs/Hatchery.h"
#include "core/save/SaveData.h"

namespace core {

/// What happens to a player's eggs, alike on the device and on the server. It keeps the record's eggs and nest count
/// in step with its hatchery.
class EggCare {
public:
    static constexpr int MinNests = 5;

    /// Raises the record's nests to the minimum, and gives the free ones to waiting eggs.
    EggCare(SaveData& save, base::Ticks now);

    const core::Hatchery& Hatchery() const { return hatchery; }

    /// Turns a partner into an egg and resets its growth. Null when it is an egg already.
    Egg Faint(std::string_view memberId, base::Ticks now);

    /// Null when the species is an egg already.
    Egg LayCaptured(std::string_view memberId, int level, base::Ticks now);

    /// Takes out the ready eggs of fainted partners.
    std::vector<Egg> Collect(base::Ticks now);

    /// Pays a captured egg's fee and takes it out, ready or not. The species comes out at the egg's level, as far as
    /// `levelCap` allows and unless it is higher already. The caller lets it join.
    bool HatchCaptured(std::string_view memberId, base::Ticks now, int levelCap);

    bool ApplyWarmth(const Egg& egg, base::Ticks now);
    void AddNest(base::Ticks now);

private:
    Egg Laid(const base::Result<Egg>& laid, base::Ticks now);
    void SyncToSave();

    SaveData& save;
    core::Hatchery hatchery;
};

}  // namespace core
