/*
 * Turns a tap on an outfit into wearing it or taking it off, and answers with a sentence that
 * GachaPanel shows as its notice. What is worn is held by TamerAppearance and read anew for each
 * question, so nothing here can fall out of step with it.
 */
#include "game/ui/bag/gacha/Wardrobe.h"

#include "game/field/items/GachaService.h"
#include "game/presentation/characters/CostumeCatalog.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/state/SaveSession.h"

namespace game::Wardrobe {
namespace {

// The current world must hold a TamerAppearance, as what Find returns is used without a check.
TamerAppearance& Look() {
    return *World::Current().Find<TamerAppearance>();
}

}  // namespace

bool Wears(std::string_view costumeId) {
    return Look().Current() && Look().Current()->id == costumeId;
}

bool CanBeWorn(std::string_view costumeId) {
    return Look().Catalog().Find(costumeId);
}

std::string WearOrTakeOff(std::string_view costumeId) {
    const std::string name = GachaService::CostumeName(costumeId);
    const SaveSession* session = SaveSession::Instance();
    // Ownership is asked before the model, so an outfit that is neither owned nor in the catalog
    // is reported as not owned.
    if (!session || !GachaService::OwnsCostume(costumeId))
        return Loc::T("ยังไม่มี" + name + " หมุนกาชาเพื่อรับชุดนี้", "You don't own " + name + " yet. Pull to win it.");
    const CostumeDef* costume = Look().Catalog().Find(costumeId);
    if (!costume) return Loc::T("ชุดนี้จะสวมได้เมื่อโมเดลพร้อม", "This outfit can be worn once its model is in");
    const std::string& gender = session->Data.gender;
    if (!CostumeCatalog::Fits(costume, gender))
        return Loc::T("ชุดนี้สำหรับตัวละครหญิง", "This outfit is for the female character");

    // Taking an outfit off means putting on the default one for the gender, so the tamer is never
    // left without any.
    if (Wears(costumeId)) {
        Look().Equip(Look().Catalog().DefaultFor(gender).id);
        return Loc::T("ถอด" + name + "แล้ว", "Took off " + name);
    }
    Look().Equip(costumeId);
    return Loc::T("สวม" + name + "แล้ว", "Now wearing " + name);
}

}  // namespace game::Wardrobe
