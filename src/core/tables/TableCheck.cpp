/*
 * Checks parsed tables and gathers every fault as a line of text, so that one run shows them all.
 * `CheckTables` makes a checker for a single use, whose `Faults` walks the tables with rows, then
 * the progression, then what the rules need. The `Check` overload for a row's type tests it and
 * reports through `Expect`, which puts `place` before the fault. So `place` must be set before
 * anything is tested.
 */
#include "core/tables/TableCheck.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "core/gacha/GachaRules.h"
#include "core/items/GearDrops.h"
#include "core/items/GearRules.h"
#include "core/items/ItemIds.h"
#include "core/party/PartyRoster.h"
#include "core/quests/BossRewards.h"
#include "core/quests/QuestCatalog.h"

namespace core {
namespace {

/// The items that the rules hand out by id.
std::vector<std::string> ItemsOfTheRules() {
    // Ids may repeat here: one that two rules name and the table lacks is reported twice.
    std::vector<std::string> ids;
    const auto append = [&](const auto& more) {
        for (const auto& id : more) ids.emplace_back(id);
    };
    append(ItemIds::Consumables);
    append(GearDrops::Set(GearDrops::Deepwood));
    append(GearDrops::Set(GearDrops::Magma));
    append(GachaRules::Dreamy().accessories);
    append(GachaRules::Hero().accessories);
    for (const QuestDef& quest : QuestCatalog::All()) {
        if (!quest.itemId.empty()) ids.push_back(quest.itemId);
    }
    for (const std::string_view boss : {BossRewards::SpermCell, BossRewards::Pyroclast}) {
        for (const ItemStack& item : BossRewards::For(boss, 0, 0, 0).items) ids.push_back(item.id);
    }
    return ids;
}

class TableCheck {
public:
    explicit TableCheck(const Tables& tables) : tables(tables) {}

    // Callable only on a temporary, because it moves the faults out and leaves the checker spent.
    std::vector<std::string> Faults() && {
        CheckRows("partners", tables.partners);
        CheckRows("wilds", tables.wilds);
        CheckRows("spawners", tables.spawners);
        CheckRows("items", tables.items.items);
        CheckRows("shops", tables.shops);
        Check(tables.progression);
        CheckWhatTheRulesNeed();
        return std::move(faults);
    }

private:
    // Records a fault but does not stop the check, so code after a failed `Expect` must still cope
    // with what was wrong. The arguments are evaluated even when the condition holds, so they must
    // be valid in either case. A fault reads like "table items, sword: needs an id of its own".
    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) faults.push_back(place + ": " + fmt::format(fault, std::forward<Args>(args)...));
    }

    template <class Row>
    void CheckRows(std::string_view table, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            place = fmt::format("table {}, {}", table, row.id);
            // The address is compared, not the id: a lookup by id gives a single row, so of two
            // rows that share an id at least one is not the row found.
            Expect(!row.id.empty() && base::Find(rows, row.id, &Row::id) == &row, "needs an id of its own");
            Check(row);
        }
    }

    void Check(const FighterStats& stats) {
        Expect(stats.maxHp > 0 && stats.attack > 0 && stats.defense >= 0 && stats.attackPower > 0 &&
                   stats.attackInterval > 0 && stats.attackRange > 0 && stats.chaseSpeed > 0,
               "stats must be above 0");
    }

    void Check(const PartnerSpecies& species) {
        Expect(!species.displayName.empty() && !species.sproutName.empty() && !species.bloomName.empty(),
               "needs a name, and one for each form");
        Check(species.stats);
        const auto skillsIn = [&](FormStage form) {
            return std::ranges::count(species.skills, form, &MonsterSkill::requiresForm);
        };
        // The counts are exact, so a third Bloom skill is refused just as a missing one is.
        Expect(skillsIn(FormStage::Sprout) == 1 && skillsIn(FormStage::Bloom) == 2,
               "needs one Sprout skill and two Bloom skills");
    }

    void Check(const WildSpecies& species) {
        Expect(!species.displayName.empty(), "needs a name");
        Check(species.stats);
        // A wild species without a partner of the same id is allowed; it just cannot be captured.
        const PartnerSpecies* partner = tables.FindPartner(species.id);
        Expect(!partner || (partner->displayName == species.displayName && partner->element == species.element),
               "differs from its partner species in name or element");
    }

    void Check(const SpawnerKind& kind) {
        Expect(tables.FindWild(kind.species), "{} is no wild species", kind.species);
        Expect(base::Contains(TirvastInfo::WorldScenes, kind.scene), "{} is no world scene", kind.scene);
        Expect(kind.level > 0 && kind.exp > 0 && kind.gold > 0 && kind.count > 0,
               "level, exp, gold and count must be above 0");
        // The unlisted pair, level 1 with 10 EXP, is reserved for kills that no spawner made.
        // Beyond that, if two kinds both had level 3 and 20 EXP, the lookup would give the same
        // kind for both, and the other would fail here.
        const bool likeUnlisted = kind.level == SpawnerKind::UnlistedLevel && kind.exp == SpawnerKind::UnlistedExp;
        Expect(!likeUnlisted && tables.SpawnerOfKill(kind.level, kind.exp) == &kind,
               "another kill has the same level and exp, so the server could not tell them apart");
        for (const auto& [itemId, chance] : kind.loot) {
            Expect(tables.items.Get(itemId), "{} is no item", itemId);
            Expect(chance > 0 && chance <= 1, "the chance of {} must be above 0 and at most 1", itemId);
        }
    }

    void Check(const ItemDefinition& item) {
        Expect(!item.displayName.empty() && !item.displayNameEn.empty() && !item.description.empty() &&
                   !item.descriptionEn.empty(),
               "needs a name and a description in both languages");
        // The equality works both ways: it refuses a Consumable that has no built-in effect, and a
        // built-in consumable that is filed under another category.
        Expect(base::Contains(ItemIds::Consumables, item.id) == (item.category == ItemCategory::Consumable),
               "the Consumable items are those with a built-in effect");
        // Stats are parsed only for gear, so the labels and values of other items go unchecked.
        if (!item.IsEquipment()) return;
        Expect(base::Contains(GearDrops::Pieces, item.equipSlot, GearDrops::EquipSlot), "{} is no slot",
               item.equipSlot);
        CheckStat(item.mainStatLabel, item.mainStatValue);
        for (const StatLine& bonus : item.bonuses) CheckStat(bonus.label, bonus.value);
    }

    void CheckStat(std::string_view label, std::string_view value) {
        Expect(GearRules::TryParse(label, value).has_value(), "\"{} {}\" is no stat", label, value);
    }

    void Check(const Shop& shop) {
        for (const ShopOffer& offer : shop.offers) {
            // The shop is a row of `tables.shops`, so the lookup finds at least this very offer
            // and is never null. It gives the first offer of that id in any shop: with 100 in the
            // first shop and 120 in a later one, the later one is reported.
            Expect(tables.FindOffer(offer.id)->price == offer.price, "{} has another price elsewhere", offer.id);
            if (offer.kind == OfferKind::Partner) {
                Expect(tables.FindPartner(offer.id), "{} is no partner species", offer.id);
                // A wild species that shares its id with a partner can be captured, so a partner
                // for sale must have no wild species of its id.
                Expect(!tables.FindWild(offer.id), "{} cannot be both sold and captured", offer.id);
                Expect(!offer.label.empty() && offer.price > 0, "{} needs a label and a price", offer.id);
            } else {
                const ItemDefinition* item = tables.items.Get(offer.id);
                Expect(item, "{} is no item", offer.id);
                // The line above only records a missing item, so the null test must come first
                // here. The price must be strictly higher, or buying and selling back would cost
                // nothing: 50 against 50 is refused.
                Expect(!item || offer.price > item->sellPrice, "{} must cost more than it sells for", offer.id);
            }
        }
    }

    void Check(const ProgressionTable& progression) {
        // The progression is a single record without an id, so `CheckRows` cannot set its place.
        place = "table progression";
        Expect(!progression.starters.empty(), "needs starters");
        for (const auto& id : progression.starters) Expect(tables.FindPartner(id), "{} is no partner species", id);
        for (const auto& [id, count] : progression.startingItems) Expect(tables.items.Get(id), "{} is no item", id);
    }

    void CheckWhatTheRulesNeed() {
        place = "table partners";
        // Partners stand in the order of the roster's slots, so each species needs a slot.
        Expect(tables.partners.size() <= PartyRoster::MaxSlots, "has more species than the roster has slots");
        Expect(tables.FindPartner(SaveData::StarterMember), "lacks {}", SaveData::StarterMember);
        place = "table items";
        for (const std::string& id : ItemsOfTheRules()) Expect(tables.items.Get(id), "lacks {}", id);
    }

    const Tables& tables;
    std::string place;
    std::vector<std::string> faults;
};

}  // namespace

base::Result<> CheckTables(const Tables& tables) {
    const std::vector<std::string> faults = TableCheck(tables).Faults();
    if (!faults.empty()) return base::Fail("{}", base::Join(faults, "\n"));
    return {};
}

}  // namespace core
