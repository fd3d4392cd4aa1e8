/*
 * Links each gear stat to its Thai and English labels through one table. English translates a Thai
 * label by searching the table, while StatOf finds the stat for a label in either language through
 * a map built from the same rows. A new stat needs a row here before its lines can be recognised.
 */
#include "core/items/StatNames.h"

#include <map>

#include "base/Lists.h"
#include "base/Text.h"

namespace core {
namespace {

struct Label {
    GearStat stat;
    std::string_view th;
    std::string_view en;
};

constexpr Label Labels[] = {
    {GearStat::Attack, "พลังโจมตี", "Attack"},
    {GearStat::Defense, "พลังป้องกัน", "Defense"},
    {GearStat::MaxHp, "HP สูงสุด", "Max HP"},
    {GearStat::MaxSp, "SP สูงสุด", "Max SP"},
    {GearStat::SpRegen, "ฟื้นฟู SP", "SP regen"},
    {GearStat::HpRegen, "ฟื้นฟู HP", "HP regen"},
    {GearStat::Crit, "คริติคอล", "Critical"},
    {GearStat::AttackSpeed, "ความเร็วโจมตี", "Attack speed"},
    {GearStat::MoveSpeed, "ความเร็วเคลื่อนที่", "Move speed"},
    {GearStat::Evasion, "หลบหลีก", "Evasion"},
    {GearStat::Resist, "ต้านทาน", "Resistance"},
    {GearStat::MagicResist, "ต้านเวทย์", "Magic resist"},
    {GearStat::Luck, "โชค", "Luck"},
};

}  // namespace

std::string StatNames::English(std::string_view thai) {
    // Trimming serves only the search: an unknown label comes back exactly as it was given.
    const Label* label = base::Find(Labels, base::Trim(thai), &Label::th);
    return std::string(label ? label->en : thai);
}

std::optional<GearStat> StatNames::StatOf(std::string_view label) {
    // Built once, on the first call, and kept for later ones.
    static const auto byLowerCase = [] {
        std::map<std::string, GearStat> stats;
        for (const auto& [stat, th, en] : Labels) stats[base::ToLower(th)] = stats[base::ToLower(en)] = stat;
        return stats;
    }();
    // The query is lowered like the keys, so " attack SPEED " finds AttackSpeed.
    const auto found = byLowerCase.find(base::ToLower(base::Trim(label)));
    return found == byLowerCase.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace core
