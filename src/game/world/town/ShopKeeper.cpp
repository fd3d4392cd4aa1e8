/*
 * Opens a shop once the walking tamer is near, and carries out its purchases. RequestOpen notes
 * the walker and a deadline, OnFrame checks the distance until then, and OpenNow raises the event.
 * Buying is static and works on the save session: every refusal comes first, then payment, the
 * message to the server, the goods and the saving.
 */
#include "game/world/town/ShopKeeper.h"

#include "base/Lists.h"
#include "game/account/ServerSync.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"
#include "game/state/SceneTextLocalizer.h"

namespace game {
namespace {

constexpr double PatienceSeconds = 10;

bool IsPartner(const ShopKeeper::Offer& offer) {
    return offer.kind == core::OfferKind::Partner;
}

}  // namespace

TIRVAST_COMPONENT(ShopKeeper);

const core::ItemDefinition* ShopKeeper::Def(const Offer& offer) {
    return IsPartner(offer) ? nullptr : GameTables().items.Get(offer.id);
}

std::string ShopKeeper::OfferName(const Offer& offer) {
    // A label wins over the item's own name; a partner without a label falls back to its id, as
    // does an item with no definition.
    if (!offer.label.empty()) return SceneTextLocalizer::Translate(offer.label);
    return Def(offer) ? Def(offer)->Name() : offer.id;
}

// Only partners sell out, once they are owned; items can be bought again and again.
bool ShopKeeper::IsSoldOut(const Offer& offer) {
    const SaveSession* session = SaveSession::Instance();
    return IsPartner(offer) && session && base::Contains(session->Data.ownedMembers, offer.id);
}

bool ShopKeeper::CanBuy(const Offer& offer) {
    const SaveSession* session = SaveSession::Instance();
    return session && !IsSoldOut(offer) && session->Data.purse.CanAfford(offer.price);
}

std::string ShopKeeper::Buy(const Offer& offer) {
    // In the moment before the title, a purchase would be shown as done that the server never keeps.
    if (!ServerSync::KickNotice.empty())
        return Loc::T("บัญชีนี้เข้าเล่นจากเครื่องอื่น", "This account signed in on another device");
    const std::string name = OfferName(offer);
    // Asked before CanBuy, which also refuses an owned partner and would lead to the notice about
    // coins.
    if (IsSoldOut(offer)) return name + Loc::T(" อยู่ในทีมแล้ว", " is already on your team");
    SaveSession* session = SaveSession::Instance();
    if (!session || !CanBuy(offer)) return Loc::T(core::Purse::CurrencyName() + "ไม่พอ", "Not enough coins");
    auto* party = World::Current().Find<PartyFieldController>();
    // Nothing is paid for a partner that could not join.
    if (IsPartner(offer) && (!party || PartyFieldController::SlotOfSpecies(offer.id) < 0))
        return Loc::T("ยังซื้อคู่หูตัวนี้ไม่ได้", "You can't buy this partner yet");

    // All refusals lie above, so a purchase that is turned down has changed nothing. From here on
    // a partner offer has a party to join.
    session->Data.purse.TryPay(offer.price);
    ServerSync::Simple("buy", "offer", offer.id);
    if (IsPartner(offer)) {
        party->AddPaidMember(offer.id);
    } else {
        session->Inventory.Add(offer.id, 1);
    }
    session->Persist();
    return IsPartner(offer) ? name + Loc::T(" เข้าร่วมทีมแล้ว!", " joined your team!")
                            : Loc::T("ซื้อ " + name + " แล้ว", "Bought " + name);
}

void ShopKeeper::Describe(Fields& fields) {
    fields.Required("shop", shopId);
    fields.Expect(GameTables().FindShop(shopId), "the shop is not in the shop table");
    fields.Optional("openDistance", openDistance);
}

void ShopKeeper::OnFrame() {
    // Past the deadline the walker stays set but is ignored, until another request renews both.
    if (!walker || Time::Now() >= pendingUntil) return;
    if (FlatDistance(walker->Position(), Owner().Position()) <= openDistance) OpenNow();
}

void ShopKeeper::RequestOpen(Entity& tamer) {
    walker = tamer;
    pendingUntil = Time::Now() + PatienceSeconds;
    // Checked at once, so that a tamer already within reach need not wait for the next frame.
    OnFrame();
}

void ShopKeeper::OpenNow() {
    // Cleared before the event, so that the next frame does not open the shop again and a request
    // made by a listener is not wiped.
    walker = nullptr;
    Opened.Raise(*this);
}

const core::Shop& ShopKeeper::Shop() const {
    // Needs a shop id that is in the table, which Describe states as an expectation.
    return *GameTables().FindShop(shopId);
}

}  // namespace game
