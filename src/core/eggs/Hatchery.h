#pragma once

#include <vector>

#include "base/Result.h"
#include "base/Ticks.h"
#include "core/eggs/EggRecord.h"

namespace core {

/// Eggs and their nests. An egg's time starts when it gets a nest; the first to wait takes the lowest free one.
/// Every question about an egg accepts a null one.
class Hatchery {
public:
    static constexpr int DefaultNestSlots = 2;

    explicit Hatchery(int nestSlots = DefaultNestSlots);

    int NestSlots() const { return nestSlots; }
    const std::vector<Egg>& Eggs() const { return eggs; }
    Egg Find(std::string_view memberId) const;

    /// Both refuse an empty id, and a member that is an egg already.
    base::Result<Egg> LayEgg(std::string_view memberId, FormStage highestStage, bool isGod, int bondLevelAtFaint,
                             base::Ticks now);
    base::Result<Egg> LayCapturedEgg(std::string_view memberId, base::Ticks now, int level);

    static bool IsReady(const Egg& egg, base::Ticks now);
    static base::Ticks Remaining(const Egg& egg, base::Ticks now);
    static double Progress(const Egg& egg, base::Ticks now);

    /// The nested egg with the longest still to wait, or null.
    Egg BestEggForItems(base::Ticks now) const;

    std::vector<Egg> CollectReady(base::Ticks now, bool includeCaptured);
    bool Remove(const Egg& egg, base::Ticks now);

    /// Takes this share off the time that is left.
    static bool ApplyWarmth(const Egg& egg, double fraction, base::Ticks now);
    static bool InstantHatch(const Egg& egg, base::Ticks now);

    void AddNestSlot(base::Ticks now);
    void Restore(std::vector<Egg> savedEggs, int savedNestSlots, base::Ticks now);

private:
    base::Result<Egg> Lay(EggRecord record, base::Ticks now);
    void PlaceWaitingEggs(base::Ticks now);

    std::vector<Egg> eggs;
    int nestSlots;
};

}  // namespace core
