/*
 * Turns the JSON of each table into one `Tables` and answers lookups on it. `Parse` reads the
 * tables, fills in missing icons and then runs `CheckTables`, so it returns either tables that
 * passed or an error. Lookups point into the vectors, so their results last only as long as those
 * stay unchanged.
 */
#include "core/tables/Tables.h"

#include "base/JsonRecord.h"
#include "base/Lists.h"
#include "core/growth/LevelRules.h"
#include "core/tables/TableCheck.h"

namespace core {
namespace {

// An unknown key is an error, so a misspelt field cannot quietly keep its default. `table` is
// assigned only once the whole text has parsed.
template <class Table>
base::Result<> Read(const Tables::Source& source, std::string_view name, Table& table) {
    const base::Result<std::string> text = source(name);
    if (!text) return base::Fail(text);
    base::Result<Table> read = base::FromJsonText<Table>(*text, base::UnknownKeys::Refuse);
    if (!read) return base::Fail("table {}: {}", name, read.error().message);
    table = std::move(*read);
    return {};
}

}  // namespace

base::Result<Tables> Tables::Parse(const Source& source) {
    Tables tables;
    // The braced list runs all the reads before the loop starts; the loop then returns the first
    // failure in this order.
    for (const base::Result<>& read :
         {Read(source, "partners", tables.partners), Read(source, "wilds", tables.wilds),
          Read(source, "spawners", tables.spawners), Read(source, "items", tables.items.items),
          Read(source, "shops", tables.shops), Read(source, "progression", tables.progression)}) {
        if (!read) return base::Fail(read);
    }
    for (ItemDefinition& item : tables.items.items) {
        if (item.icon.empty()) item.icon = "Items/" + item.id;
    }
    if (const base::Result<> checked = CheckTables(tables); !checked) return base::Fail(checked);
    return tables;
}

const PartnerSpecies* Tables::FindPartner(std::string_view id) const {
    return base::Find(partners, id, &PartnerSpecies::id);
}

const WildSpecies* Tables::FindWild(std::string_view id) const {
    return base::Find(wilds, id, &WildSpecies::id);
}

const SpawnerKind* Tables::FindSpawner(std::string_view id) const {
    return base::Find(spawners, id, &SpawnerKind::id);
}

const Shop* Tables::FindShop(std::string_view id) const {
    return base::Find(shops, id, &Shop::id);
}

const ShopOffer* Tables::FindOffer(std::string_view id) const {
    for (const Shop& shop : shops) {
        if (const ShopOffer* offer = base::Find(shop.offers, id, &ShopOffer::id)) return offer;
    }
    return nullptr;
}

// Level and EXP are compared as a pair, so both must match.
const SpawnerKind* Tables::SpawnerOfKill(int level, int exp) const {
    return base::Find(spawners, std::pair(level, exp),
                      [](const auto& kind) { return std::pair(kind.level, kind.exp); });
}

// An unknown member counts as released up to Bloom.
FormStage Tables::ReleasedStage(std::string_view memberId) const {
    const PartnerSpecies* species = FindPartner(memberId);
    return species ? species->releasedStage : FormStage::Bloom;
}

// The lower of two limits holds: the one of the released form, and the tamer's level plus a fixed
// lead. The addition saturates, so a huge tamer level cannot overflow.
int Tables::LevelCapFor(std::string_view memberId, int tamerLevel) const {
    return std::min(LevelRules::LevelCap(ReleasedStage(memberId)),
                    base::SaturatingAdd(tamerLevel, LevelRules::MonsterAboveTamer));
}

}  // namespace core
