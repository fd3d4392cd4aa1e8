/*
 * Adds up the stats of equipped items into one total for the tamer and one for the partner, and
 * turns them into display lines. Current feeds Sum from the save session, Sum sorts items by level
 * and slot, and Describe reads the result. Nothing is refreshed later, so a change of equipment or
 * level needs a new Sum.
 */
#include "game/field/items/WornGear.h"

#include "base/NumberFormat.h"
#include "core/items/GearRules.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::GearRules, core::GearTotals;
using enum core::GearStat;

std::string Number(double value) {
    return base::Decimal(value, 1);
}

/// Writes the lines of one wearer, leaving out what makes no difference.
struct LineWriter {
    void Line(const std::string& what, const std::string& value) const {
        lines.push_back(fmt::format("{} · {}   <color=#2F7A2A>{}</color>", who, what, value));
    }
    void Percentage(const std::string& what, double fraction) const {
        // A fraction of .0005 is 0.05%, half of the last digit shown, so anything smaller would
        // read as 0.0%. The sign is chosen here and the number printed without one: -.05 gives
        // −5%.
        if (std::abs(fraction) >= .0005)
            Line(what, (fraction > 0 ? "+" : "−") + Number(std::abs(fraction) * 100) + "%");
    }
    void Amount(const std::string& what, double amount, const std::string& unit = "") const {
        if (amount > 0) Line(what, "+" + Number(amount) + unit);
    }
    void PerSecond(const std::string& what, double amount) const { Amount(what, amount, Loc::T("/วิ", "/s")); }

    void Body(const GearTotals& totals) const {
        Percentage(Loc::T("HP สูงสุด", "Max HP"), GearRules::MaxHpMultiplier(totals[MaxHp]) - 1);
        Percentage(Loc::T("รับความเสียหาย", "Damage taken"), GearRules::DamageTaken(totals) - 1);
        Percentage(Loc::T("โอกาสหลบ", "Dodge chance"), GearRules::EvadeChance(totals[Evasion]));
        Percentage(Loc::T("ความเร็วเคลื่อนที่", "Move speed"), GearRules::MoveSpeed(totals[MoveSpeed]) - 1);
        PerSecond(Loc::T("ฟื้นฟู HP", "HP regen"), totals[HpRegen]);
    }

    // Refers to the caller's list, which is why const methods can add to it and why the list must
    // outlive the writer.
    std::vector<std::string>& lines;
    std::string who;
};

void AddStat(GearTotals& totals, std::string_view label, std::string_view value) {
    // A label or value that does not parse adds nothing, while the item's other stats still count.
    if (const auto parsed = GearRules::TryParse(label, value)) totals.Add(parsed->stat, parsed->amount);
}

}  // namespace

WornGear WornGear::Sum(const core::ItemCatalog& catalog, std::span<const std::string> equippedIds, int tamerLevel) {
    WornGear gear;
    for (const std::string& id : equippedIds) {
        const core::ItemDefinition* item = catalog.Get(id);
        // Unknown ids and items that are not equipment are passed over silently. An id listed
        // twice counts twice.
        if (!item || !item->IsEquipment()) continue;
        if (!item->LevelOk(tamerLevel)) {
            // Only the definition is kept for the display; none of the item's stats reach either
            // total.
            gear.tooHigh.push_back(item);
            continue;
        }
        GearTotals& totals = GearRules::IsPartnerSlot(item->equipSlot) ? gear.partner : gear.tamer;
        AddStat(totals, item->mainStatLabel, item->mainStatValue);
        for (const core::StatLine& bonus : item->bonuses) AddStat(totals, bonus.label, bonus.value);
    }
    return gear;
}

WornGear WornGear::Current() {
    const SaveSession* session = SaveSession::Instance();
    return session ? Sum(GameTables().items, session->Bag.Equipped(), session->Data.tamer.level) : WornGear{};
}

GearTotals WornGear::Both() const {
    GearTotals both = tamer;
    both.Add(partner);
    return both;
}

std::vector<std::string> WornGear::Describe() const {
    std::vector<std::string> lines;
    // Both writers append to the same list, so the order of the calls below is the order on
    // screen.
    const LineWriter ofPartner{lines, Loc::T("คู่หู", "Partner")}, ofTamer{lines, Loc::T("เทมเมอร์", "Tamer")};
    const GearTotals both = Both();

    // Multipliers become changes by taking off 1: 1.15 gives .15 and shows as +15%, while exactly
    // 1 leaves the line out.
    ofPartner.Percentage(Loc::T("พลังโจมตี", "Attack"), GearRules::AttackMultiplier(both[Attack]) - 1);
    if (const double chance = GearRules::CritChance(both[Crit], both[Luck]); chance > 0) {
        ofPartner.Line(Loc::T("โอกาสคริติคอล", "Critical chance"),
                       fmt::format("{}%  (×{})", Number(chance * 100), Number(GearRules::CritDamage)));
    }
    ofPartner.Percentage(Loc::T("ความเร็วโจมตี", "Attack speed"), GearRules::AttackRate(both[AttackSpeed]) - 1);
    // Body gets the wearer's own total, not the combined one, so HP on a partner item never shows
    // up under the tamer.
    ofPartner.Body(partner);
    ofTamer.Body(tamer);
    ofTamer.Amount(Loc::T("SP สูงสุด", "Max SP"), both[MaxSp]);
    ofTamer.PerSecond(Loc::T("ฟื้นฟู SP", "SP regen"), both[SpRegen]);
    for (const core::ItemDefinition* item : tooHigh) {
        lines.push_back(fmt::format("<color=#A8402C>{}{}{})</color>", item->Name(),
                                    Loc::T(" ยังไม่มีผล (ต้อง Lv. ", ": no effect yet (needs Lv. "), item->requiredLevel));
    }
    return lines;
}

}  // namespace game
