/*
 * Loads the costume list, checks its two defaults, and answers which costume a tamer starts from
 * or may wear. The checks in Describe carry the rest: DefaultFor dereferences its lookup on the
 * strength of them.
 */
#include "game/presentation/characters/CostumeCatalog.h"

#include "base/Lists.h"

namespace game {

void CostumeCatalog::Describe(Fields& fields) {
    fields.Optional("defaultId", defaultId);
    fields.Optional("defaultMaleId", defaultMaleId);
    fields.Required("costumes", costumes);
    // Find answers null for an id that is not listed, so one test covers both a missing default
    // and one that is not ownedByDefault.
    for (const CostumeDef* costume : {Find(defaultId), Find(defaultMaleId)})
        fields.Expect(costume && costume->ownedByDefault, "both default costumes must be listed and ownedByDefault");
    // The server knows no other costumes that every tamer has.
    const bool startersAreDefaults =
        defaultId == core::Wardrobe::FemaleStarter && defaultMaleId == core::Wardrobe::MaleStarter &&
        std::ranges::all_of(costumes, [&](const CostumeDef& costume) {
            // A costume that is not ownedByDefault passes whatever its id, so only an extra free
            // costume fails here.
            return !costume.ownedByDefault || costume.id == defaultId || costume.id == defaultMaleId;
        });
    fields.Expect(startersAreDefaults, "only the two default costumes, the server's starters, may be ownedByDefault");
}

const CostumeDef* CostumeCatalog::Find(std::string_view id) const {
    return base::Find(costumes, id, &CostumeDef::id);
}

const CostumeDef& CostumeCatalog::DefaultFor(std::string_view gender) const {
    return *Find(gender == "male" ? defaultMaleId : defaultId);
}

bool CostumeCatalog::Fits(const CostumeDef* costume, std::string_view gender) {
    if (!costume) return false;
    const std::string& madeFor = costume->gender;
    // An empty gender on the costume fits everybody, like "any". A tamer whose own gender is still
    // empty is matched against "female".
    return madeFor.empty() || madeFor == "any" || madeFor == (gender == "male" ? "male" : "female");
}

}  // namespace game
