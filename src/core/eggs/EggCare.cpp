/*
 * Applies the player's egg actions to the hatchery and the save together. Whatever changes the
 * list of eggs or the nest count ends in SyncToSave, which copies both back. Warmth needs no copy,
 * because it only changes an egg that both lists share.
 */
#include "core/eggs/EggCare.h"

#include "core/careers/CareerRules.h"
#include "core/eggs/HatchRules.h"

namespace core {

EggCare::EggCare(SaveData& save, base::Ticks now) : save(save) {
    hatchery.Restore(save.eggs, std::max(save.nestSlots, MinNests), now);
    SyncToSave();
}

// The egg is laid before ApplySoftDeath, so its time comes from the form and bond that the partner
// had when it fainted.
Egg EggCare::Faint(std::string_view memberId, base::Ticks now) {
    if (memberId.empty() || hatchery.Find(memberId)) return nullptr;
    MonsterProgress& partner = save.GetOrCreate(memberId);
    const Egg egg = Laid(hatchery.LayEgg(memberId, partner.highestUnlocked, false, partner.bondLevel, now), now);
    partner.ApplySoftDeath();
    return egg;
}

Egg EggCare::LayCaptured(std::string_view memberId, int level, base::Ticks now) {
    return Laid(hatchery.LayCapturedEgg(memberId, now, level), now);
}

std::vector<Egg> EggCare::Collect(base::Ticks now) {
    std::vector<Egg> collected = hatchery.CollectReady(now, false);
    SyncToSave();
    return collected;
}

bool EggCare::HatchCaptured(std::string_view memberId, base::Ticks now, int levelCap) {
    const Egg egg = hatchery.Find(memberId);
    // Payment is tried last, so a missing or uncaptured egg costs nothing.
    if (!egg || !egg->captured || !save.purse.TryPay(HatchRules::HatchFee(egg->level))) return false;
    MonsterProgress& member = save.GetOrCreate(memberId);
    // With an egg of level 12 and a cap of 10, a member at level 4 rises to 10, while one at 11
    // stays there.
    member.level = std::max(member.level, std::min(egg->level, levelCap));
    hatchery.Remove(egg, now);
    SyncToSave();
    return true;
}

bool EggCare::ApplyWarmth(const Egg& egg, base::Ticks now) {
    return hatchery.ApplyWarmth(egg, CareerRules::WarmthFraction(save.CareerLevel(CareerIds::Nestkeeper)), now);
}

void EggCare::AddNest(base::Ticks now) {
    hatchery.AddNestSlot(now);
    SyncToSave();
}

Egg EggCare::Laid(const base::Result<Egg>& laid, base::Ticks now) {
    if (!laid) return nullptr;
    EggRecord& egg = **laid;
    const double perk = CareerRules::HatchTimeFactor(save.CareerLevel(CareerIds::Nestkeeper));
    egg.durationTicks = base::Truncate<std::int64_t>(perk * static_cast<double>(egg.durationTicks));
    // The hatchery may have nested the egg already and timed it by the full duration, so its end
    // is set again: at nestkeeper level 5, 30 minutes become 27. An egg still waiting gets its end
    // from the shortened duration when it is nested.
    if (egg.InNest()) egg.hatchUtcTicks = base::SaturatingAdd(now.count(), egg.durationTicks);
    SyncToSave();
    return *laid;
}

void EggCare::SyncToSave() {
    save.eggs = hatchery.Eggs();
    save.nestSlots = hatchery.NestSlots();
}

}  // namespace core
