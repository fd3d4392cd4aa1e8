/*
 * Picks the gear that a kill drops, with ids such as "magma_ring". The kill level chooses the set,
 * from which Roll draws a piece and against which Allowed checks an id. No state is kept here: the
 * caller supplies the random numbers and the kills since the last piece.
 */
#include "core/items/GearDrops.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Numbers.h"

namespace core {

std::string GearDrops::Id(std::string_view set, std::string_view piece) {
    return fmt::format("{}_{}", set, piece);
}

std::vector<std::string> GearDrops::Set(std::string_view set) {
    std::vector<std::string> ids;
    for (const std::string_view piece : Pieces) ids.push_back(Id(set, piece));
    return ids;
}

std::string_view GearDrops::EquipSlot(std::string_view piece) {
    // Necklace and orb go in slots with other names; the rest name their own slot.
    if (piece == "necklace") return "accessory";
    return piece == "orb" ? "charm" : piece;
}

int GearDrops::CreditedLevel(int monsterLevel, int tamerLevel) {
    // The upper bound is at least 11, so it stays above the lower one. A level 40 monster counts
    // as 15 for a tamer at 5.
    return std::clamp(monsterLevel, 1, base::SaturatingAdd(std::max(1, tamerLevel), KillLevelAboveTamer));
}

std::optional<std::string_view> GearDrops::SetFor(int killLevel) {
    if (killLevel >= MagmaMinKillLevel) return Magma;
    if (killLevel <= DeepwoodMaxKillLevel) return Deepwood;
    // Kill levels 21 to 34 belong to no set and drop nothing.
    return std::nullopt;
}

std::optional<std::string> GearDrops::Roll(int killLevel, int killsSinceLastPiece, double roll, double pick) {
    const auto set = SetFor(killLevel);
    if (roll >= Chance || killsSinceLastPiece < MinKillsBetween || !set) return std::nullopt;
    // Clamping below 1 keeps the index in range: a pick of 1 gives 10, the last piece, instead of
    // 11.
    return Id(*set, Pieces[base::FloorToInt(std::clamp(pick, 0., 0.999999) * Pieces.size())]);
}

bool GearDrops::Allowed(std::string_view id, int killLevel) {
    const auto set = SetFor(killLevel);
    return set && base::Contains(Set(*set), id);
}

}  // namespace core
