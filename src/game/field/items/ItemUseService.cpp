/*
 * Decides whether an item has a use at the moment and spends it on the partner that is out or on
 * an egg. Consume is the common path: it takes one piece, tells the server, runs the effect and
 * persists. An exhausted partner is the exception, as its rescue is left to the ExhaustionGuard.
 */
#include "game/field/items/ItemUseService.h"

#include "core/items/ItemIds.h"
#include "game/account/ServerSync.h"
#include "game/field/combat/ExhaustionGuard.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::ItemIds;

constexpr float TonicHealFraction = .4f;

/// The server hears of the item before anything that its effect sends.
bool Consume(std::string_view itemId, const std::function<void()>& effect, std::string_view memberId = {}) {
    SaveSession* session = SaveSession::Instance();
    // If no piece can be taken, neither the server nor the effect hears of it.
    if (!session || !session->Inventory.TryConsume(itemId, 1)) return false;
    ServerSync::Use(itemId, memberId);
    effect();
    // Persisted last, so the save holds both the spent piece and what it did.
    session->Persist();
    return true;
}

}  // namespace

TIRVAST_COMPONENT(ItemUseService);

void ItemUseService::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("hatchery", hatchery);
}

int ItemUseService::Count(std::string_view itemId) {
    const SaveSession* session = SaveSession::Instance();
    return session ? session->Inventory.Count(itemId) : 0;
}

ExhaustionGuard* ItemUseService::ActiveGuard() const {
    // Null while no partner is out or its body lacks the component.
    return party->ActiveBody() ? party->ActiveBody()->Get<ExhaustionGuard>() : nullptr;
}

Combatant* ItemUseService::ActiveCombatant() const {
    return party->ActiveBody() ? party->ActiveBody()->Get<Combatant>() : nullptr;
}

bool ItemUseService::CanUse(std::string_view itemId) const {
    if (Count(itemId) <= 0) return false;
    if (itemId == ItemIds::BondTonic) return PartnerNeedsTonic();
    if (itemId == ItemIds::IncubatorWarmth) return hatchery->BestEggForItems() != nullptr;
    if (itemId == ItemIds::HatchCatalyst) return hatchery->CanUseCatalyst();
    // A nest slot needs nothing but to be owned. An id that is not handled here can't be used.
    return itemId == ItemIds::NestSlot;
}

bool ItemUseService::Use(std::string_view itemId) {
    // Fetched before the test, because both the notice about the fee and the catalyst's message to
    // the server need the egg.
    const Egg egg = hatchery->BestEggForItems();
    if (!CanUse(itemId)) {
        // The fee is the one refusal explained here, and only if a catalyst and an egg are there,
        // so that money is what is lacking.
        if (itemId == ItemIds::HatchCatalyst && Count(itemId) > 0 && egg && !hatchery->CanAffordFee(egg))
            GameMessages::Post("เหรียญไม่พอสำหรับค่าฟักไข่", "Not enough coins for the hatching fee");
        return false;
    }
    if (itemId == ItemIds::IncubatorWarmth)
        return Consume(ItemIds::IncubatorWarmth, [this] { hatchery->ApplyWarmth(); });
    if (itemId == ItemIds::HatchCatalyst)
        return Consume(ItemIds::HatchCatalyst, [this] { hatchery->ApplyCatalyst(); }, egg->memberId);
    if (itemId == ItemIds::NestSlot) return Consume(ItemIds::NestSlot, [this] { hatchery->AddNest(); });
    // CanUse lets four ids through, so the tonic is what remains, and a partner in need of it is
    // out. Its body must carry an ExhaustionGuard as well as a Combatant. An exhausted partner
    // goes to Rescue, with no tonic taken here.
    return ActiveGuard()->IsExhausted() ? ActiveGuard()->Rescue()
                                        : Consume(ItemIds::BondTonic, [this] { HealPartner(); });
}

bool ItemUseService::CanWarmEgg(std::string_view memberId) const {
    return Count(ItemIds::IncubatorWarmth) > 0 && hatchery->StateOf(memberId) == EggState::Incubating;
}

bool ItemUseService::UseWarmthOnEgg(std::string_view memberId) {
    // The test comes first, so no warmth is spent on an egg that isn't incubating. The effect may
    // refer to memberId because Consume runs it before returning.
    return CanWarmEgg(memberId) &&
           Consume(ItemIds::IncubatorWarmth, [&] { hatchery->ApplyWarmthTo(memberId); }, memberId);
}

bool ItemUseService::PartnerNeedsTonic() const {
    const Combatant* partner = ActiveCombatant();
    // Exhaustion counts whatever the health. Otherwise the partner must be alive and below its
    // maximum, so a tonic isn't wasted on a full one.
    return partner && (partner->IsExhausted || (!partner->IsDead() && partner->Hp() < partner->maxHp));
}

void ItemUseService::HealPartner() {
    // Relies on PartnerNeedsTonic having found a partner just before.
    Combatant& partner = *ActiveCombatant();
    // Rounds up: a maximum of 101 gives 40.4 and heals 41.
    partner.Heal(base::CeilToInt(TonicHealFraction * static_cast<float>(partner.maxHp)));
    GameMessages::Post(partner.displayName + " recovered with a Bond Tonic");
}

}  // namespace game
