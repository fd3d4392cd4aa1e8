/*
 * Copies a species' row of the tables into the components of a partner's body when that body is
 * created. The id is the only key: Describe expects it to name a partner species, and Species
 * relies on that when it dereferences the lookup.
 */
#include "game/field/party/FieldMember.h"

#include "game/field/combat/CompanionCombatAI.h"
#include "game/field/combat/ExhaustionGuard.h"
#include "game/field/combat/MonsterSkills.h"
#include "game/field/party/MonsterForms.h"
#include "game/state/GameTables.h"

namespace game {

TIRVAST_COMPONENT(FieldMember);

void FieldMember::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Expect(GameTables().FindPartner(id), "the id is no partner species");
    // Asked only while loading, because PartyFieldController hides the bodies in its own OnCreate
    // and a hidden one is normal from then on.
    fields.Expect(Owner().ActiveSelf() || !fields.Loading(), "a body starts out shown; the party hides it");
    fields.Expect(Owner().Child("Visual"), "a body needs a child \"Visual\"");
    fields.Needs<Combatant, CompanionCombatAI, MonsterSkills, MonsterForms, ExhaustionGuard>(Owner());
}

void FieldMember::OnCreate() {
    const core::PartnerSpecies& species = Species();
    Combatant& fighter = *Owner().Get<Combatant>();
    fighter.faction = Faction::Player;
    fighter.Become(species.displayName, species.element, species.stats);
    Owner().Get<CompanionCombatAI>()->stats = species.stats;
    Owner().Get<MonsterSkills>()->SetSkills(species.skills);

    MonsterForms& forms = *Owner().Get<MonsterForms>();
    forms.sproutName = species.sproutName;
    forms.bloomName = species.bloomName;
    // A species released only as far as Sprout gets false here, and EnergyReady then refuses to
    // evolve it.
    forms.hasBloom = species.releasedStage >= FormStage::Bloom;
}

const core::PartnerSpecies& FieldMember::Species() const {
    return *GameTables().FindPartner(id);
}

}  // namespace game
