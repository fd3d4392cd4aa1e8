/*
 * Answers what can be done with an item and does it, working on the save's bag and inventory, with
 * eggs sent to the hatchery instead. The Can methods hold the rules, and the acting methods ask
 * them again before they change anything, so a button that is out of date does no harm. Changes
 * made here to the bag or the purse are persisted at once, while using an item leaves that to
 * ItemUseService.
 */
#include "game/field/items/BagActions.h"

#include "base/NumberFormat.h"
#include "game/account/ServerSync.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/items/ItemUseService.h"
#include "game/state/GameMessages.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

std::string MemberOf(const core::ItemDefinition& egg) {
    // Turns "egg:fox" into "fox". The item must have passed IsEgg, since the prefix is cut off
    // unchecked.
    return egg.id.substr(BagActions::EggPrefix.size());
}

void PostDone(const std::string& thaiVerb, const std::string& englishVerb, const std::string& name) {
    GameMessages::Post(thaiVerb + " " + name + " แล้ว", englishVerb + " " + name);
}

}  // namespace

int BagActions::Owned(const Item& item) {
    // Eggs are not counted in the inventory: one is owned, as 1, while the hatchery finds its
    // member, and as 0 without a hatchery.
    if (!IsEgg(item)) return ItemUseService::Count(item.id);
    const HatcheryController* hatchery = HatcheryController::Instance();
    return hatchery && hatchery->Hatchery().Find(MemberOf(item)) ? 1 : 0;
}

bool BagActions::IsEquipped(const Item& item) {
    const SaveSession* session = SaveSession::Instance();
    return session && session->Bag.IsEquipped(item.id);
}

bool BagActions::IsLocked(const Item& item) {
    const SaveSession* session = SaveSession::Instance();
    return session && session->Bag.IsLocked(item.id);
}

int BagActions::TamerLevel() {
    const SaveSession* session = SaveSession::Instance();
    // Without a save the level counts as 1, so level rules still have an answer.
    return session ? session->Data.tamer.level : 1;
}

std::string BagActions::LevelShort(const Item& item) {
    return Loc::T("ต้อง Lv. ", "Needs Lv. ") + std::to_string(item.requiredLevel);
}

std::string BagActions::EquipLabel(const Item& item) {
    // A worn piece offers to come off whatever the level. The level is shown just for equipment
    // that is not worn and is out of reach.
    if (IsEquipped(item)) return Loc::T("ถอดออก", "Unequip");
    return item.IsEquipment() && !MeetsLevel(item) ? LevelShort(item) : Loc::T("สวมใส่", "Equip");
}

std::string BagActions::LevelNeeded(const Item& item) {
    return Loc::T(fmt::format("ต้องมีเลเวลเทมเมอร์ {} ถึงจะสวม {} ได้", item.requiredLevel, item.Name()),
                  fmt::format("Your Tamer must be level {} to wear {}", item.requiredLevel, item.Name()));
}

bool BagActions::CanEquip(const Item& item) {
    // The level is waived for a piece already worn, because this also decides whether it may be
    // taken off.
    return item.IsEquipment() && Owned(item) > 0 && (IsEquipped(item) || MeetsLevel(item));
}

bool BagActions::CanUse(const Item& item) {
    const ItemUseService* service = ItemUseService::Instance();
    if (item.category != core::ItemCategory::Consumable || !service) return false;
    // Using an egg means warming it, so it hangs on the warmth in the inventory and on the egg's
    // state, not on the egg's own id.
    return IsEgg(item) ? service->CanWarmEgg(MemberOf(item)) : service->CanUse(item.id);
}

bool BagActions::CanSell(const Item& item) {
    // Being worn or locked goes by id, so with three of a kind and one of them worn, none can be
    // sold.
    return item.sellPrice > 0 && Owned(item) > 0 && !IsLocked(item) && !IsEquipped(item);
}

void BagActions::ToggleEquip(const Item& item) {
    SaveSession* session = SaveSession::Instance();
    if (!session || !item.IsEquipment() || Owned(item) <= 0) return;
    // Equipment and ownership were settled above, so the level is the one reason left for a
    // refusal, and the notice can name it.
    if (!CanEquip(item)) return GameMessages::Post(LevelNeeded(item));

    if (IsEquipped(item)) {
        session->Bag.Unequip(item.id);
        PostDone("ถอด", "Unequipped", item.Name());
    } else {
        session->Bag.Equip(item.id, GameTables().items.IdsInSlot(item.equipSlot));
        PostDone("สวมใส่", "Equipped", item.Name());
    }
    session->Persist();
}

bool BagActions::Use(const Item& item) {
    // Using an egg changes the hatchery, whose listeners may drop the item that stands for it.
    const std::string name = item.Name();
    if (!CanUse(item)) {
        GameMessages::Post("ใช้ " + name + " ตอนนี้ไม่ได้", "Can't use " + name + " right now");
        return false;
    }
    // CanUse is false without the service, so the pointer is good here.
    ItemUseService& service = *ItemUseService::Instance();
    const bool egg = IsEgg(item);
    // A service that declines after all ends this without a notice of success.
    if (!(egg ? service.UseWarmthOnEgg(MemberOf(item)) : service.Use(item.id))) return false;
    egg ? PostDone("ใช้ Incubator Warmth กับ", "Used Incubator Warmth on", name) : PostDone("ใช้", "Used", name);
    return true;
}

void BagActions::ToggleLock(const Item& item) {
    SaveSession* session = SaveSession::Instance();
    if (!session || Owned(item) <= 0) return;
    const std::string name = item.Name();
    // Read before the change, since both the new state and the wording of the notice depend on the
    // old one.
    const bool wasLocked = IsLocked(item);
    session->Bag.SetLocked(item.id, !wasLocked);
    session->Persist();
    wasLocked ? PostDone("ปลดล็อก", "Unlocked", name) : PostDone("ล็อก", "Locked", name);
}

bool BagActions::Sell(const Item& item) {
    SaveSession* session = SaveSession::Instance();
    // TryConsume stands last because it changes the inventory: it runs once the other tests have
    // passed, and coins are paid only if it took a piece.
    if (!session || !CanSell(item) || !session->Inventory.TryConsume(item.id, 1)) return false;
    session->Data.purse.Add(item.sellPrice);
    ServerSync::Simple("sell", "id", item.id);
    session->Persist();
    GameMessages::Post(Loc::T("ขาย " + item.Name() + " ได้ ", "Sold " + item.Name() + " for ") +
                       base::Grouped(item.sellPrice) + " " + core::Purse::CurrencyName());
    return true;
}

}  // namespace game
