/*
 * Holds the eggs in the order they were laid and runs their timers from the `now` that callers
 * pass in. An egg waits with only a duration; PlaceWaitingEggs gives it a nest and an end time.
 * Every change that adds an egg or frees or adds a nest calls that method afterwards, so no nest
 * stays empty while an egg waits.
 */
#include "core/eggs/Hatchery.h"

#include "base/Lists.h"
#include "core/eggs/HatchRules.h"

namespace core {

Hatchery::Hatchery(int nestSlots) : nestSlots(std::max(1, nestSlots)) {}

Egg Hatchery::Find(std::string_view memberId) const {
    const Egg* found = base::Find(eggs, memberId, &EggRecord::memberId);
    return found ? *found : nullptr;
}

base::Result<Egg> Hatchery::LayEgg(std::string_view memberId, FormStage highestStage, bool isGod, int bondLevelAtFaint,
                                   base::Ticks now) {
    const base::Ticks duration = HatchRules::HatchDuration(highestStage, isGod, bondLevelAtFaint);
    return Lay({std::string(memberId), highestStage, isGod, duration.count()}, now);
}

base::Result<Egg> Hatchery::LayCapturedEgg(std::string_view memberId, base::Ticks now, int level) {
    const base::Ticks duration = std::chrono::minutes(HatchRules::CaptureHatchMinutes);
    return Lay({.memberId = std::string(memberId),
                .durationTicks = duration.count(),
                .captured = true,
                .level = std::max(1, level)},
               now);
}

bool Hatchery::IsReady(const Egg& egg, base::Ticks now) {
    return egg && egg->InNest() && now.count() >= egg->hatchUtcTicks;
}

// A waiting egg reports its whole duration, as its end time is not set yet.
base::Ticks Hatchery::Remaining(const Egg& egg, base::Ticks now) {
    if (!egg || IsReady(egg, now)) return {};
    return base::Ticks(egg->InNest() ? egg->hatchUtcTicks - now.count() : egg->durationTicks);
}

double Hatchery::Progress(const Egg& egg, base::Ticks now) {
    if (!egg || !egg->InNest() || egg->durationTicks <= 0) return 0;
    // Measured against the full duration, so warmth makes it jump: a 30-minute egg with 20 minutes
    // left goes from 1/3 to 2/3 when 10 are taken off.
    return 1 - static_cast<double>(Remaining(egg, now).count()) / static_cast<double>(egg->durationTicks);
}

Egg Hatchery::BestEggForItems(base::Ticks now) const {
    Egg best;
    for (const Egg& egg : eggs) {
        // A null `best` has no time remaining, so the first unfinished egg beats it and a ready
        // one never does. On a tie the earlier egg stays.
        if (egg->InNest() && Remaining(egg, now) > Remaining(best, now)) best = egg;
    }
    return best;
}

std::vector<Egg> Hatchery::CollectReady(base::Ticks now, bool includeCaptured) {
    const auto isDue = [&](const Egg& egg) { return IsReady(egg, now) && (includeCaptured || !egg->captured); };
    std::vector<Egg> collected;
    std::ranges::copy_if(eggs, std::back_inserter(collected), isDue);
    // The copy above must come first, since erasing drops the list's hold on the eggs. Waiting
    // eggs then move into the freed nests, too late to be collected in this call.
    if (std::erase_if(eggs, isDue) > 0) PlaceWaitingEggs(now);
    return collected;
}

bool Hatchery::Remove(const Egg& egg, base::Ticks now) {
    if (!base::RemoveFirst(eggs, egg)) return false;
    PlaceWaitingEggs(now);
    return true;
}

bool Hatchery::ApplyWarmth(const Egg& egg, double fraction, base::Ticks now) {
    if (!egg || !egg->InNest() || IsReady(egg, now)) return false;
    const auto left = static_cast<double>(Remaining(egg, now).count());
    // With 20 minutes left, a fraction of 0.55 takes off 11 and leaves 9. `durationTicks` keeps
    // its value.
    egg->hatchUtcTicks -= base::Truncate<std::int64_t>(std::clamp(fraction, 0., 1.) * left);
    return true;
}

bool Hatchery::InstantHatch(const Egg& egg, base::Ticks now) {
    if (!egg || !egg->InNest()) return false;
    // The minimum keeps an egg that was due earlier from being moved to a later time.
    egg->hatchUtcTicks = std::min(egg->hatchUtcTicks, now.count());
    return true;
}

void Hatchery::AddNestSlot(base::Ticks now) {
    nestSlots = base::SaturatingAdd(nestSlots, 1);
    PlaceWaitingEggs(now);
}

void Hatchery::Restore(std::vector<Egg> savedEggs, int savedNestSlots, base::Ticks now) {
    eggs = std::move(savedEggs);
    nestSlots = std::max(1, savedNestSlots);
    PlaceWaitingEggs(now);
}

base::Result<Egg> Hatchery::Lay(EggRecord record, base::Ticks now) {
    if (record.memberId.empty()) return base::Fail("memberId required");
    if (Find(record.memberId)) return base::Fail("{} is already an egg", record.memberId);
    eggs.push_back(std::make_shared<EggRecord>(std::move(record)));
    PlaceWaitingEggs(now);
    // Placing never reorders the list, so the new egg is still the last one, nested or waiting.
    return eggs.back();
}

// No nest is freed during the loop, so `nest` only needs to move up. With nests 0 and 2 of three
// taken, the first waiting egg gets 1, and the next reaches 3 and ends the search.
void Hatchery::PlaceWaitingEggs(base::Ticks now) {
    int nest = 0;
    for (const Egg& egg : eggs) {
        if (egg->InNest()) continue;
        while (base::Contains(eggs, nest, &EggRecord::nestIndex)) ++nest;
        if (nest >= nestSlots) return;
        egg->nestIndex = nest;
        egg->hatchUtcTicks = base::SaturatingAdd(now.count(), egg->durationTicks);
    }
}

}  // namespace core
