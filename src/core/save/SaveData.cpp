/*
 * Reads, repairs and writes a player's record, and digests it for comparison. `FromJson` passes a
 * record it could read through `Upgrade`, which replaces unusable values and applies the
 * migrations that `saveVersion` calls for. `Summary` covers money, tamer, items, partners, eggs
 * and nest slots, so records that differ elsewhere still give the same digest.
 */
#include "core/save/SaveData.h"

#include "base/JsonRecord.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "core/eggs/Hatchery.h"
#include "core/items/ItemIds.h"

namespace core {
namespace {

// The first version of the record that knew of each of these.
constexpr int PartnerListVersion = 5;
constexpr int PrologueVersion = 7;
constexpr int TutorialVersion = 8;

/// An id, and what the summary says after it.
using Line = std::pair<std::string_view, std::string>;

// Sorting makes the digest independent of list order: b with ":2" and a with ":1" give "a:1,b:2".
// The ids are views into the record, which must outlive the lines.
std::string SortedById(std::vector<Line> lines) {
    std::ranges::stable_sort(lines, {}, &Line::first);
    std::vector<std::string> texts;
    for (const auto& [id, rest] : lines) texts.push_back(std::string(id) + rest);
    return base::Join(texts, ",");
}

std::string Sorted(std::vector<std::string> ids) {
    std::ranges::sort(ids);
    return base::Join(ids, ",");
}

}  // namespace

SaveData SaveData::NewCharacter(std::string_view gender) {
    // The empty `ownedMembers` overrides the field's default, which holds the starter. A gender
    // other than "male" becomes "female".
    return {.characterCreated = true, .gender = gender == "male" ? "male" : "female", .ownedMembers = {}};
}

base::Result<SaveData> SaveData::FromJson(std::string_view text) {
    base::Result<SaveData> save = base::FromJsonText<SaveData>(text);
    if (save) save->Upgrade();
    return save;
}

std::string SaveData::ToJson(int indent) const {
    return indent < 0 ? base::ToJsonText(*this) : base::JsonText(base::ToJson(*this), indent);
}

void SaveData::Upgrade() {
    if (tamer.level < 1) tamer = {};
    if (nestSlots < 1) nestSlots = Hatchery::DefaultNestSlots;
    if (bagCapacity < 1) bagCapacity = BagRules::DefaultCapacity;

    // Comes before the partner check, which reads `prologueDone`: a version 6 record without
    // partners gets the starter, while a new character still in the prologue stays without one.
    if (saveVersion < PrologueVersion) {
        characterCreated = prologueDone = true;
        if (gender.empty()) gender = "female";
    }
    if (saveVersion < PartnerListVersion || (ownedMembers.empty() && prologueDone)) {
        ownedMembers = {std::string(StarterMember)};
    }
    // Runs once `ownedMembers` is final, as a boxed id that is not owned is dropped.
    std::erase_if(storedMembers, [&](const auto& id) { return id.empty() || !base::Contains(ownedMembers, id); });

    if (quickItems.empty()) quickItems.assign(std::begin(ItemIds::Consumables), std::end(ItemIds::Consumables));
    // Pads with empty slots up to `QuickSlots`; a longer list keeps its length.
    quickItems.resize(std::max(quickItems.size(), QuickSlots));

    if (saveVersion < TutorialVersion) tutorialDone = true;
    // Set last, because the checks above need the old version.
    saveVersion = CurrentVersion;
}

MonsterProgress& SaveData::GetOrCreate(std::string_view memberId) {
    MonsterProgress* found = base::Find(monsters, memberId, &MonsterProgress::memberId);
    return found ? *found : monsters.emplace_back(MonsterProgress{.memberId = std::string(memberId)});
}

int SaveData::CareerLevel(std::string_view careerId) const {
    const CareerProgress* career = base::Find(careers, careerId, &CareerProgress::id);
    return career ? career->level : 0;
}

std::string SaveData::Summary() const {
    std::vector<Line> stacks;
    for (const ItemStack& stack : items) {
        if (stack.count > 0) stacks.emplace_back(stack.id, fmt::format(":{}", stack.count));
    }
    std::vector<Line> partners;
    for (const MonsterProgress& m : monsters) {
        // Progress can exist for a monster that is not owned; it stays out of the digest.
        if (!base::Contains(ownedMembers, m.memberId)) continue;
        partners.emplace_back(m.memberId, fmt::format("/{}/{}/{}/{}/{}", m.level, m.exp, m.bondLevel, m.bondExp,
                                                      std::to_underlying(m.highestUnlocked)));
    }
    std::vector<std::string> eggIds;
    for (const Egg& egg : eggs) eggIds.push_back(egg->memberId);

    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", purse.gold, purse.gems, tamer.level, tamer.exp,
                       SortedById(std::move(stacks)), SortedById(std::move(partners)), Sorted(ownedMembers),
                       Sorted(storedMembers), Sorted(std::move(eggIds)), nestSlots);
}

}  // namespace core
