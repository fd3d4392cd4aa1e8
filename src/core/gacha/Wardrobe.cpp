/*
 * Decides whether a tamer may wear a costume, from the gender and the owned costumes in the save.
 */
#include "core/gacha/Wardrobe.h"

#include "base/Lists.h"
#include "core/gacha/GachaRules.h"

namespace core {

bool Wardrobe::MayWear(const SaveData& save, std::string_view costumeId) {
    if (costumeId.empty() || costumeId == StarterFor(save.gender)) return true;
    // Owning it is not enough: a costume outside the banner of the save's gender is refused.
    return base::Contains(save.ownedCostumes, costumeId) &&
           base::Contains(GachaRules::ForGender(save.gender).costumes, costumeId);
}

}  // namespace core
