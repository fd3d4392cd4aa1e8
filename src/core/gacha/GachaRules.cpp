/*
 * Draws banner prizes and books them into the save in two separate steps. Pull works on copies of
 * what the player lacks and only returns a result; Apply then takes the gems, hands out the prizes
 * and stores the new pity. The pity given to Pull should therefore be the one in the banner's
 * Counter, since Apply overwrites that counter with the result.
 */
#include "core/gacha/GachaRules.h"

#include "base/Lists.h"
#include "core/Random.h"
#include "core/items/Inventory.h"
#include "core/items/ItemIds.h"

namespace core {
namespace {

// Walks the table, taking each share off the roll. With shares of 20 and 180, a roll of 150 misses
// the first, drops to 130 and lands in the second. A roll beyond all the shares gives coins.
GachaPrize RollKind(const GachaBanner& banner, Random& random) {
    double roll = random.Next() * 1000;
    for (const auto [kind, perMille] : banner.table) {
        if (roll < perMille) return kind;
        roll -= perMille;
    }
    return GachaPrize::Coins;
}

/// What the player still lacks of a banner. A prize is struck off as it is picked.
struct Lacking {
    std::vector<std::string> costumes;
    std::vector<std::string> accessories;
};

GachaReward PickPrize(GachaPrize kind, const GachaBanner& banner, Lacking& lacking, Random& random) {
    switch (kind) {
        case GachaPrize::Costume: {
            if (lacking.costumes.empty()) return {"gems", "", GachaRules::AllOwnedGems};
            // A copy, because the next line removes the element from the list it came from. The
            // accessory below can be a reference, as the banner's own list does not change.
            const std::string id = lacking.costumes[random.Below(lacking.costumes.size())];
            base::RemoveFirst(lacking.costumes, id);
            return {"costume", id, 1};
        }
        case GachaPrize::Accessory: {
            const std::string& id = banner.accessories[random.Below(banner.accessories.size())];
            // Drawn from all the banner's accessories, so one that is owned, or was won earlier in
            // this pull, turns into gold.
            if (base::RemoveFirst(lacking.accessories, id)) return {"item", id, 1};
            return {"gold", id, GachaRules::DuplicateAccessoryGold};
        }
        case GachaPrize::Catalyst: return {"item", std::string(ItemIds::HatchCatalyst), 1};
        case GachaPrize::Warmth: return {"item", std::string(ItemIds::IncubatorWarmth), GachaRules::WarmthPrize};
        default: return {"gold", "", GachaRules::CoinsPrize};
    }
}

}  // namespace

const GachaBanner& GachaRules::Dreamy() {
    // Built once and kept until the program ends, so the pointers that Find returns stay valid.
    static const GachaBanner banner = {.id = "dreamy",
                                       .costumes = {"thai_suit"},
                                       .accessories = {"acc_sakura_bag", "acc_moon_bag", "acc_dragon_brooch"}};
    return banner;
}

const GachaBanner& GachaRules::Hero() {
    static const GachaBanner banner = {.id = "hero",
                                       .costumes = {"male_mage", "male_paladin"},
                                       .accessories = {"ring_azure_gem", "charm_storm_feather", "helm_indigo_steel"}};
    return banner;
}

const GachaBanner* GachaRules::Find(std::string_view id) {
    if (id == Dreamy().id) return &Dreamy();
    return id == Hero().id ? &Hero() : nullptr;
}

float GachaRules::Percent(const GachaBanner& banner, GachaPrize kind) {
    const GachaWeight* weight = base::Find(banner.table, kind, &GachaWeight::kind);
    return weight ? static_cast<float>(weight->perMille) / 10 : 0;
}

GachaResult GachaRules::Pull(const GachaBanner& banner, int count, std::span<const std::string> ownedCostumes,
                             const std::function<bool(std::string_view)>& hasItem, int pity, Random& random) {
    Lacking lacking = {banner.costumes, banner.accessories};
    std::erase_if(lacking.costumes, [&](const auto& id) { return base::Contains(ownedCostumes, id); });
    // Without a check to call, every accessory counts as lacking.
    if (hasItem) std::erase_if(lacking.accessories, hasItem);

    GachaResult result = {.banner = banner.id, .pity = pity};
    bool drewRare = false;
    for (int draw = 1; draw <= count; ++draw) {
        GachaPrize kind = RollKind(banner, random);
        // With a banner pity of 50, a counter at 49 forces a costume on the next draw, but only
        // while one is still lacking.
        if (!lacking.costumes.empty() && result.pity >= banner.pity - 1) kind = GachaPrize::Costume;
        drewRare |= kind == GachaPrize::Costume || kind == GachaPrize::Accessory;
        // The last of ten draws becomes an accessory if neither it nor the nine before were rare.
        // This comes after the pity check, so a forced costume is not replaced.
        if (count == TenPull && draw == TenPull && !drewRare) kind = GachaPrize::Accessory;

        const GachaReward& prize = result.results.emplace_back(PickPrize(kind, banner, lacking, random));
        // Goes by the prize given, not the kind rolled: a costume roll that paid out gems still
        // raises the counter.
        result.pity = prize.kind == "costume" ? 0 : base::SaturatingAdd(result.pity, 1);
    }
    return result;
}

// Adds a counter at the first use of a banner. The reference points into the save's list, so
// adding another banner's counter can invalidate it.
GachaCounter& GachaRules::Counter(SaveData& save, std::string_view bannerId) {
    GachaCounter* found = base::Find(save.gachaPity, bannerId, &GachaCounter::banner);
    return found ? *found : save.gachaPity.emplace_back(GachaCounter{.banner = std::string(bannerId)});
}

void GachaRules::Apply(SaveData& save, Inventory& inventory, const GachaBanner& banner, int count,
                       const GachaResult& result) {
    save.purse.TryPayGems(Cost(banner, count));
    for (const auto& [kind, id, amount] : result.results) {
        if (kind == "costume" && !base::Contains(save.ownedCostumes, id)) save.ownedCostumes.push_back(id);
        if (kind == "item") inventory.Add(id, amount);
        if (kind == "gold") save.purse.Add(amount);
        if (kind == "gems") save.purse.AddGems(amount);
    }
    GachaCounter& counter = Counter(save, banner.id);
    // Pity is replaced, as Pull already counted on from the old value, while the number of pulls
    // is added up.
    counter.pity = result.pity;
    counter.pulls = base::SaturatingAdd(counter.pulls, count);
}

}  // namespace core
