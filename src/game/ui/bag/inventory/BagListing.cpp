/*
 * Turns the session's item stacks and the hatchery's eggs into one list, narrowed and ordered as
 * the listing's settings ask. Entries gathers what is carried, drops what fails the category,
 * rarity or search test, then sorts with Before. SortName and FilterName word the same sort and
 * rarityFloor numbers.
 */
#include "game/ui/bag/inventory/BagListing.h"

#include "base/Text.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"
#include "game/ui/bag/inventory/EggItem.h"

namespace game {
namespace {

using Entry = BagListing::Entry;
using Words = std::pair<std::string_view, std::string_view>;

// Indexed by SortMode, as firstKeys in Before is, so the three orders have to stay alike.
constexpr Words SortNames[] = {
    {"เลเวลสูงสุด", "Highest level"}, {"ความหายาก", "Rarity"}, {"จำนวน", "Amount"}, {"ล่าสุด", "Newest"}, {"ชื่อ", "Name"}};
// Indexed by rarityFloor, which is compared with the rarity's own number: floor 2 reads "R and up"
// and keeps rarities numbered 2 or more.
constexpr Words FilterNames[] = {{"ทุกระดับ", "All rarities"},
                                 {"UC ขึ้นไป", "UC and up"},
                                 {"R ขึ้นไป", "R and up"},
                                 {"SR ขึ้นไป", "SR and up"},
                                 {"SSR เท่านั้น", "SSR only"}};

std::vector<Entry> AllCarried() {
    std::vector<Entry> carried;
    const SaveSession* session = SaveSession::Instance();
    if (!session) return carried;
    int order = 0;
    for (const core::ItemStack& stack : session->Inventory.Stacks()) {
        const core::ItemDefinition* def = GameTables().items.Get(stack.id);
        if (def && stack.count > 0) carried.push_back({*def, stack.count, order});
        // Skipped stacks advance it too, so order is the stack's place in the inventory. Eggs get
        // higher numbers and count as newer than stacks.
        ++order;
    }
    for (const Egg& egg : HatcheryController::Instance()->Eggs()) carried.push_back({EggItem(egg), 1, ++order});
    return carried;
}

bool Before(const Entry& a, const Entry& b, int sort) {
    const auto rarity = b.def.rarity <=> a.def.rarity,
               name = base::CompareIgnoringCase(a.def.Name(), b.def.Name()) <=> 0;
    const std::array firstKeys{b.def.level <=> a.def.level, rarity, b.count <=> a.count, b.order <=> a.order, name};
    // A tie falls through to rarity, then name, then order: with Amount chosen, two stacks of 5
    // are placed by rarity.
    for (const auto key : {firstKeys[sort], rarity, name}) {
        if (key != 0) return key < 0;
    }
    return a.order < b.order;
}

}  // namespace

std::vector<Entry> BagListing::Entries() const {
    std::vector<Entry> entries = AllCarried();
    std::erase_if(entries, [this](const Entry& entry) {
        return (category != core::ItemCategory::All && category != entry.def.category) ||
               std::to_underlying(entry.def.rarity) < rarityFloor ||
               (!query.empty() && !base::ContainsIgnoringCase(entry.def.Name(), query));
    });
    std::ranges::sort(entries, [this](const Entry& a, const Entry& b) { return Before(a, b, sort); });
    if (ascending) std::ranges::reverse(entries);
    return entries;
}

std::string BagListing::SortName() const {
    return std::apply(Loc::T, SortNames[sort]);
}

std::string BagListing::FilterName() const {
    return std::apply(Loc::T, FilterNames[rarityFloor]);
}

}  // namespace game
