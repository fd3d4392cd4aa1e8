/*
 * Writes a banner's odds as plain text: the percentage of each kind of prize, with the share of
 * every single outfit and accessory under its kind, then the rules on certain outfits and
 * duplicates. The figures come from GachaRules and the banner, so the text follows them when they
 * change. GachaPanel::ShowRates puts it on an overlay.
 */
#include "game/ui/bag/gacha/DropRates.h"

#include "base/NumberFormat.h"
#include "core/items/ItemIds.h"
#include "game/field/items/GachaService.h"

namespace game {

using core::GachaPrize, core::GachaRules, core::ItemIds;

std::string DropRates(const core::GachaBanner& banner) {
    // Told by address, not by content: a copy of the hero banner would get the accessory wording.
    const bool hero = &banner == &GachaRules::Hero();
    std::string text;
    const auto addLine = [&](const std::string& label, GachaPrize kind) {
        text += label + base::Decimal(GachaRules::Percent(banner, kind), 1) + "%\n";
    };
    // Splits a kind's percentage evenly over its ids: 6% over 3 ids gives 2% each. An empty list
    // never enters the loop, so there is no division by zero.
    const auto addShares = [&](const std::vector<std::string>& ids, GachaPrize kind,
                               std::string (*nameOf)(std::string_view)) {
        for (const std::string& id : ids)
            text += fmt::format("   · {}  {}%\n", nameOf(id),
                                base::Decimal(GachaRules::Percent(banner, kind) / ids.size(), 2));
    };
    addLine(Loc::T("ชุด (รวม) ", "Outfit (total) "), GachaPrize::Costume);
    addShares(banner.costumes, GachaPrize::Costume, GachaService::CostumeName);
    addLine(hero ? Loc::T("อุปกรณ์ (รวม) ", "Gear (total) ") : Loc::T("เครื่องประดับ (รวม) ", "Accessory (total) "),
            GachaPrize::Accessory);
    addShares(banner.accessories, GachaPrize::Accessory, GachaService::ItemName);
    addLine(GachaService::ItemName(ItemIds::HatchCatalyst) + "  ", GachaPrize::Catalyst);
    addLine(fmt::format("{} x{}  ", GachaService::ItemName(ItemIds::IncubatorWarmth), GachaRules::WarmthPrize),
            GachaPrize::Warmth);
    addLine(std::to_string(GachaRules::CoinsPrize) + Loc::T(" เหรียญ  ", " coins  "), GachaPrize::Coins);

    const std::string rules =
        Loc::T(
            "\n· หมุนครบ {} ครั้งโดยยังไม่ได้ชุด ครั้งที่ {} ได้ชุดแน่นอน (นับใหม่เมื่อได้ชุด)\n"
            "· ไม่ได้ชุดซ้ำ ถ้ามีครบแล้วได้เพชร {} แทน\n",
            "\n· If {} pulls pass without an outfit, pull {} is an outfit (the count restarts when you get one)\n"
            "· No duplicate outfits; with all of them owned you get {} gems instead\n") +
        (hero ? Loc::T("· อุปกรณ์ที่มีแล้วเปลี่ยนเป็น {} เหรียญ", "· Gear you already have becomes {} coins")
              : Loc::T("· เครื่องประดับที่มีแล้วเปลี่ยนเป็น {} เหรียญ", "· An accessory you already have becomes {} coins"));
    // The pattern is put together at run time, so the compiler can't check it: each wording must
    // keep the placeholders in the order of these arguments. With a pity of 50 the first two read
    // 49 and 50.
    return text + fmt::format(fmt::runtime(rules), banner.pity - 1, banner.pity, GachaRules::AllOwnedGems,
                              base::Grouped(GachaRules::DuplicateAccessoryGold));
}

}  // namespace game
