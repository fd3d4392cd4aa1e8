#pragma once

#include <functional>
#include <span>

#include "core/gacha/GachaResult.h"
#include "core/save/SaveData.h"

namespace core {

class Inventory;
class Random;

enum class GachaPrize { Costume, Accessory, Catalyst, Warmth, Coins };

struct GachaWeight {
    GachaPrize kind;
    int perMille;
};

struct GachaBanner {
    std::string id;
    int cost1 = 100;
    int cost10 = 900;
    int pity = 50;  // This many draws without a costume end in one.
    std::vector<std::string> costumes;
    std::vector<std::string> accessories;
    std::vector<GachaWeight> table = {{GachaPrize::Costume, 30},
                                      {GachaPrize::Accessory, 90},
                                      {GachaPrize::Catalyst, 130},
                                      {GachaPrize::Warmth, 300},
                                      {GachaPrize::Coins, 450}};
};

/// The two banners, and the draw with its guarantees: a costume after a run of misses, an accessory in every ten.
struct GachaRules {
    static constexpr int TenPull = 10;
    static constexpr int AllOwnedGems = 50;
    static constexpr int DuplicateAccessoryGold = 1000;
    static constexpr int CoinsPrize = 500;
    static constexpr int WarmthPrize = 2;

    static const GachaBanner& Dreamy();
    static const GachaBanner& Hero();
    static const GachaBanner* Find(std::string_view id);
    static const GachaBanner& ForGender(std::string_view gender) { return gender == "male" ? Hero() : Dreamy(); }

    static int Cost(const GachaBanner& banner, int count) { return count == TenPull ? banner.cost10 : banner.cost1; }
    /// How much less ten at once cost than ten single pulls, in whole percent.
    static int TenPullSavingPercent(const GachaBanner& banner) {
        return banner.cost1 > 0 ? 100 - banner.cost10 * 100 / (TenPull * banner.cost1) : 0;
    }
    static float Percent(const GachaBanner& banner, GachaPrize kind);

    /// Draws, and changes nothing: the result holds the new `pity`. `hasItem` may be empty.
    static GachaResult Pull(const GachaBanner& banner, int count, std::span<const std::string> ownedCostumes,
                            const std::function<bool(std::string_view)>& hasItem, int pity, Random& random);

    /// The record's counter for the banner, made when it has none.
    static GachaCounter& Counter(SaveData& save, std::string_view bannerId);

    /// Takes the gems when they are there, hands out the prizes and moves the counter on.
    static void Apply(SaveData& save, Inventory& inventory, const GachaBanner& banner, int count,
                      const GachaResult& result);
};

}  // namespace core
