/*
 * Puts the chosen costume's model under the model root, hangs the equipped gear on it and
 * remembers the choice in the save. Equip is the path for every change of costume: it replaces the
 * model, then the animator and footing that depend on it, then the gear, and only then tells
 * listeners. Changes to the bag redo the gear alone.
 */
#include "game/presentation/characters/TamerAppearance.h"

#include "base/Lists.h"
#include "game/presentation/characters/OutfitAttacher.h"
#include "game/presentation/characters/OutfitCatalog.h"
#include "game/presentation/characters/TamerAnimator.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

/// Hidden first, so that nothing finds it in the rest of the frame.
void Discard(Entity& entity) {
    entity.SetActive(false);
    entity.Destroy();
}

}  // namespace

TIRVAST_COMPONENT(TamerAppearance);

void TamerAppearance::Describe(Fields& fields) {
    fields.Required("catalog", catalog);
    fields.Required("outfits", outfits);
    fields.Required("controller", controller);
    fields.Required("modelRoot", modelRoot);
    fields.Optional("groundSnap", groundSnap);
    fields.Shown("costume", current ? current->id : "");
}

void TamerAppearance::OnStart() {
    if (SaveSession* save = SaveSession::Instance())
        bagChanged = save->Bag.Changed.Subscribe([this] { RefreshOutfit(); });
    // A costume put on before the start is kept.
    if (!current) WearSavedCostume();
}

// A hop leaves the ground on purpose; the feet find it again when it is over.
void TamerAppearance::OnLateFrame() {
    const auto* body = Owner().Get<TamerAnimator>();
    if (groundSnap && !(body && body->Hopping())) footing.Settle(Owner(), Footing::Fighters::AreGround);
}

bool TamerAppearance::Equip(std::string_view id) {
    if (!IsOwned(id)) return false;
    // Cannot be null, because IsOwned has already found the id in the catalog.
    current = catalog->Find(id);
    // Walks a copy of the list, as discarding children may change the original.
    for (Entity* old : std::vector(modelRoot->Children())) Discard(*old);

    Entity& model = current->Place(*modelRoot, controller);
    animator = model.Get<engine::Animator>();
    animator->animateUnseen = true;
    footing = Footing(model);
    // Needs the new animator, since the gear is attached to its owner.
    RefreshOutfit();

    // Wearing the costume that the save already names writes nothing.
    if (SaveSession* save = SaveSession::Instance(); save && save->Data.equippedCostume != current->id) {
        save->Data.equippedCostume = current->id;
        save->Persist();
    }
    Changed.Raise(*current);
    return true;
}

bool TamerAppearance::IsOwned(std::string_view id) const {
    const CostumeDef* costume = catalog->Find(id);
    const SaveSession* save = SaveSession::Instance();
    // Without a save, only the costumes owned by default count.
    return costume && (costume->ownedByDefault || (save && base::Contains(save->Data.ownedCostumes, id)));
}

bool TamerAppearance::Retired(std::string_view id) {
    return id == "adventurer" || id == "adventurer_m" || id == "adventure_vest";
}

void TamerAppearance::WearSavedCostume() {
    const SaveSession* save = SaveSession::Instance();
    const std::string gender = save ? save->Data.gender : "";
    const CostumeDef* saved = save ? catalog->Find(save->Data.equippedCostume) : nullptr;
    // Equip still refuses a saved costume that is not owned, and the default is then worn instead.
    if (CostumeCatalog::Fits(saved, gender) && !Retired(saved->id) && Equip(saved->id)) return;
    Equip(catalog->DefaultFor(gender).id);
}

void TamerAppearance::RefreshOutfit() {
    // The list is emptied first, and a piece may already be gone along with the old model.
    for (Entity* piece : std::exchange(outfit, {})) {
        if (piece) Discard(*piece);
    }
    const SaveSession* save = SaveSession::Instance();
    // Comes after the removal, so without a save the old gear is taken off and none is put on.
    if (!animator || !save) return;
    for (const std::string& itemId : save->Bag.Equipped()) {
        const OutfitCatalog::Entry* entry = outfits->Find(itemId, save->Data.gender);
        if (!entry) continue;
        for (Entity* piece : OutfitAttacher::Attach(animator->Owner(), *entry->piece, entry->material))
            outfit.emplace_back(piece);
    }
}

}  // namespace game
