/*
 * Builds a look-alike of another player's partner from the local party body of the same species.
 * Create copies its two form visuals, both hidden, under a new child entity, and SetForm then
 * shows one of them at a time. Attack plays on the shown copy, so SetForm has to run before it.
 */
#include "game/online/player/RemotePartner.h"

#include "engine/animation/Animator.h"
#include "game/field/combat/Combatant.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/presentation/effects/VfxHub.h"

namespace game {
namespace {

Entity& HiddenCopy(const Entity& form, Entity& parent) {
    Entity& copy = form.CopyHeld(&parent);
    copy.name = form.name;
    copy.SetActive(false);
    copy.Release();
    return copy;
}

}  // namespace

RemotePartner* RemotePartner::Create(Entity& parent, const std::string& species) {
    const auto* party = World::Current().Find<PartyFieldController>();
    const Entity* body = party ? party->GetBody(PartyFieldController::SlotOfSpecies(species)) : nullptr;
    if (!body) return nullptr;

    Entity& entity = parent.CreateChild("RemotePartner_" + species);
    entity.SetLocalScale(body->WorldScale());
    auto& partner = entity.Add<RemotePartner>();
    const MonsterForms& forms = *body->Get<MonsterForms>();
    partner.sproutLook = HiddenCopy(*forms.sproutVisual, entity);
    partner.bloomLook = HiddenCopy(*forms.bloomVisual, entity);
    partner.element = body->Get<Combatant>()->element;
    return &partner;
}

void RemotePartner::SetForm(int stage, bool animate) {
    const Ref<Entity> wanted = stage > 0 ? bloomLook : sproutLook;
    // A repeated call for the form already on show ends here, so it neither restarts the pop nor
    // spawns the effect again.
    if (wanted == shown) return;
    if (shown) shown->SetActive(false);
    shown = wanted;
    // The old pop is dropped before the scale goes back to 1, so a form shown without animation
    // appears at full size.
    pop = {};
    shown->SetLocalScale(1.f);
    shown->SetActive(true);
    if (!animate) return;

    pop = Run(MonsterForms::Pop(shown));
    if (VfxHub* hub = VfxHub::Instance(); hub && shown == bloomLook)
        hub->Spawn(VfxHub::Key("evolve", element), Owner().Position());
}

void RemotePartner::Attack() const {
    shown->GetInChildren<engine::Animator>()->SetTrigger("Attack");
}

}  // namespace game
