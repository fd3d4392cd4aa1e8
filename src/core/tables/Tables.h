#pragma once

#include <functional>

#include "base/Result.h"
#include "core/items/ItemStack.h"
#include "core/tables/ItemCatalog.h"
#include "core/tables/Shop.h"
#include "core/tables/SpawnerKind.h"
#include "core/tables/Species.h"

namespace core {

/// What a new player starts with, and how a kill is shared.
struct ProgressionTable {
    std::vector<std::string> starters;
    std::vector<ItemStack> startingItems;
    float bondHollowExpShare = 0.3f;  // Of a kill's EXP, for each team member that is not out.
    int bondPointsPerKill = 3;

    RECORD_FIELDS(starters, startingItems, bondHollowExpShare, bondPointsPerKill)
};

/// The authored numbers of content/tables, from which both the game and its server are made.
struct Tables {
    /// Gives the baked JSON of a table by its name, such as "items".
    using Source = std::function<base::Result<std::string>(std::string_view name)>;

    /// Reads every table and checks them against each other and against the rules.
    static base::Result<Tables> Parse(const Source& source);

    std::vector<PartnerSpecies> partners;  // In the order of the roster's slots.
    std::vector<WildSpecies> wilds;
    std::vector<SpawnerKind> spawners;
    ItemCatalog items;
    std::vector<Shop> shops;
    ProgressionTable progression;

    // Each is null for an unknown id.
    const PartnerSpecies* FindPartner(std::string_view id) const;
    const WildSpecies* FindWild(std::string_view id) const;
    const SpawnerKind* FindSpawner(std::string_view id) const;
    const Shop* FindShop(std::string_view id) const;
    const ShopOffer* FindOffer(std::string_view id) const;

    /// A kill is reported by its level and EXP alone, so no two kinds share both.
    const SpawnerKind* SpawnerOfKill(int level, int exp) const;

    FormStage ReleasedStage(std::string_view memberId) const;
    int LevelCapFor(std::string_view memberId, int tamerLevel) const;
};

}  // namespace core
