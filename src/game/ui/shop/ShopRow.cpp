/*
 * Fills one shop row from an offer: name, description, price, icon and buy button. Show sets all
 * of them each time, so the same row can be reused for another offer when the page turns.
 */
#include "game/ui/shop/ShopRow.h"

#include "base/NumberFormat.h"
#include "core/save/Purse.h"
#include "game/skin/Skin.h"
#include "game/state/GameTables.h"
#include "game/world/town/ShopKeeper.h"

namespace game {
namespace {

std::string Description(const core::ShopOffer& offer) {
    const core::ItemDefinition* item = ShopKeeper::Def(offer);
    // The offer's own text wins, and is also used, even if empty, when there is no item to
    // describe. Otherwise the text is put together from the item's type, main stat and required
    // level.
    if (!offer.description.empty() || !item) return Loc::T(offer.description, offer.descriptionEn);
    std::string text = item->TypeLabel();
    if (!item->mainStatLabel.empty()) text += fmt::format("  ·  {} {}", item->MainStatLabel(), item->mainStatValue);
    // Level 1 is no real requirement, so it is left out.
    if (item->requiredLevel > 1)
        text += fmt::format("  ·  {}{}", Loc::T("ต้อง Lv. ", "Needs Lv. "), item->requiredLevel);
    return text;
}

std::string BuyLabel(const core::ShopOffer& offer) {
    // Asked first, so that a sold-out offer is not put down to a lack of money.
    if (ShopKeeper::IsSoldOut(offer)) return Loc::T("ในทีมแล้ว", "In team");
    if (ShopKeeper::CanBuy(offer)) return Loc::T("ซื้อ", "Buy");
    const std::string currency = core::Purse::CurrencyName();
    return Loc::T(currency + "ไม่พอ", "Not enough " + currency);
}

}  // namespace

TIRVAST_COMPONENT(ShopRow);

void ShopRow::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("name", name);
    fields.Required("description", description);
    fields.Required("price", price);
    fields.Required("buy", buy);
}

void ShopRow::Show(const core::ShopOffer& offer, const ElementIconSet& orbs) const {
    name->SetText(ShopKeeper::OfferName(offer));
    description->SetText(Description(offer));
    price->SetText(base::Grouped(offer.price));
    const core::PartnerSpecies* species = GameTables().FindPartner(offer.id);
    // A partner is pictured by the orb of its element, anything else by its item icon.
    species ? Skin::Show(*icon, orbs.For(species->element)) : Skin::ShowItem(*icon, ShopKeeper::Def(offer));

    const engine::Widget button(buy->Owner());
    // Set before the button is dressed, because the finish follows from it.
    buy->interactable = ShopKeeper::CanBuy(offer);
    Skin::Dress(button, buy->interactable ? Skin::Finish::Green : Skin::Finish::Glass);
    button.Caption().SetText(BuyLabel(offer));
}

}  // namespace game
