/*
 * Dresses an egg as an item definition, so that the bag's list, slots and card can handle it like
 * a carried item. EggItem words the name, type and description from the egg's state at the moment
 * of the call. The text does not update itself, so InventoryPanel calls again to move the
 * countdown on.
 */
#include "game/ui/bag/inventory/EggItem.h"

#include "core/items/ItemIds.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/items/BagActions.h"
#include "game/field/items/ItemUseService.h"
#include "game/field/party/PartyFieldController.h"

namespace game {
namespace {

std::string Countdown(const Egg& egg) {
    return Loc::T("เหลือเวลาฟัก  ", "Hatches in  ") + HatcheryController::Instance()->TimeLeft(egg);
}

std::string AboutPartner(const Egg& egg) {
    return Loc::T(
               "คู่หูตัวนี้ล้มแล้วกลายเป็นไข่ เก็บไว้ในกระเป๋าและฟักเองได้ทุกที่\n",
               "This partner fainted and turned into an egg. It stays in your bag and hatches on its own anywhere.\n") +
           Countdown(egg);
}

std::string AboutCaptured(const Egg& egg) {
    const std::string state =
        HatcheryController::Instance()->IsHatchable(egg) ? Loc::T("พร้อมฟักแล้ว", "Ready to hatch") : Countdown(egg);
    const std::string pattern = Loc::T(
        "มอนสเตอร์ที่จับมา (Lv {}) ต้องนำไปฟักที่เครื่องฟักไข่ในฐานเท่านั้น หรือใช้ Hatch Catalyst ฟักทันทีได้ทุกที่\n{}\nค่าฟัก  {} เหรียญ",
        "A captured monster (Lv {}). It can only hatch in the incubator at your base, or use a Hatch Catalyst to "
        "hatch it anywhere right away.\n{}\nHatch fee  {} coins");
    // The pattern is picked by language at run time, so fmt cannot check it at compile time: both
    // wordings need the same three slots in the order level, state, fee.
    return fmt::format(fmt::runtime(pattern), egg->level, state, HatcheryController::FeeOf(egg));
}

std::string AboutWarmth() {
    const int count = ItemUseService::Count(core::ItemIds::IncubatorWarmth);
    return Loc::T(fmt::format("\nกด \"ใช้\" เพื่อใช้ Incubator Warmth ลดเวลาลงครึ่งหนึ่ง (มี {} ชิ้น)", count),
                  fmt::format("\nTap \"Use\" to use an Incubator Warmth and halve the time (you have {})", count));
}

}  // namespace

core::ItemDefinition EggItem(const Egg& egg) {
    // Prefix and member id give the same id on every call, which lets InventoryPanel find the
    // selected egg again.
    return {.id = std::string(BagActions::EggPrefix) + egg->memberId,
            .displayName = Loc::T("ไข่ของ ", "Egg: ") + PartyFieldController::SpeciesName(egg->memberId),
            .description = (egg->captured ? AboutCaptured(egg) : AboutPartner(egg)) + AboutWarmth(),
            .category = core::ItemCategory::Consumable,
            .typeLabel = egg->captured ? Loc::T("ไข่ที่จับมา", "Captured egg") : Loc::T("ไข่คู่หู", "Partner egg"),
            .icon = "UI/Bag/egg"};
}

}  // namespace game
