/*
 * Copies the local tamer and partner into the replicated NetTamer and turns local fight events
 * into calls to the other devices. Places and the partner's form go out every late frame, the
 * other looks about once a second. The local tamer and party belong to a scene and may vanish, so
 * they are looked up again, and the methods work with either of them missing. Combat events fire
 * for any fighter here, so each handler first checks that its own tamer or partner is meant.
 */
#include "game/online/player/OwnPublisher.h"

#include "engine/replication/NetTransform.h"
#include "game/account/AccountService.h"
#include "game/field/combat/Combatant.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/online/player/NetTamer.h"
#include "game/online/social/SocialParty.h"
#include "game/presentation/characters/TamerAnimator.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/presentation/effects/SkillVfx.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

constexpr double LooksSeconds = 1, AttackGapSeconds = .35;
constexpr float TeleportDistance = 5.f;

// Any kind other than Guard and Hex is shown as "cheer".
std::string_view FxKey(StatusKind kind) {
    if (kind == StatusKind::Guard) return "guard";
    return kind == StatusKind::Hex ? "hex" : "cheer";
}

/// Answers whether it was a jump.
bool Follow(Entity& replicated, const Entity& source, bool teleport) {
    // A step of 5.2 is sent as a jump even if the caller did not ask for one; a step of 4.9 is an
    // ordinary move.
    teleport |= glm::distance(replicated.Position(), source.Position()) > TeleportDistance;
    if (teleport) {
        replicated.Get<engine::NetTransform>()->Teleport(source.Position(), source.Rotation());
    } else {
        replicated.SetPosition(source.Position());
        replicated.SetRotation(source.Rotation());
    }
    return teleport;
}

}  // namespace

void OwnPublisher::OnCreate() {
    ListenToFights();
    // Has to precede PushLooks and SnapToLocal, which read what it finds.
    FindLocal();
    PushLooks();
    PushForm();
    SnapToLocal(true);
}

void OwnPublisher::OnLateFrame() {
    // While no tamer is found, this runs every frame instead of once a second, so a new scene's
    // tamer is picked up without delay.
    if (Time::Real() >= nextLookup || !localTamer) {
        nextLookup = Time::Real() + LooksSeconds;
        FindLocal();
        PushLooks();
    }
    SnapToLocal(false);
    PushForm();
}

void OwnPublisher::ListenToFights() {
    fights += SkillVfx::Played.Subscribe([this](Combatant* caster, const std::string& skill, const Vec3& from,
                                                const Vec3& center, float radius, bool dash) {
        if (IsMyPartner(caster)) me.SendSkill(skill, caster->element, from, center, radius, dash);
    });
    fights +=
        Combatant::AnyStatusApplied.Subscribe([this](Combatant& on, StatusKind kind) { SendFx(on, FxKey(kind)); });
    fights += Combatant::AnyHealed.Subscribe([this](Combatant& on, int) { SendFx(on, "heal"); });
    fights += Combatant::AnyDamaged.Subscribe([this](Combatant&, Combatant* source, int, bool) {
        // The caster is checked before the clock, so other fighters' hits do not use up the gap.
        // Partner hits at 0, .1, .2 and .4 seconds send two attacks, at 0 and .4.
        if (!IsMyPartner(source) || Time::Real() < nextAttackSend) return;
        nextAttackSend = Time::Real() + AttackGapSeconds;
        me.SendAttack();
    });
}

void OwnPublisher::FindLocal() {
    if (!localParty) localParty = World::Current().Find<PartyFieldController>();
    if (localTamer) return;
    localTamer = TamerMotor::Find();
    if (auto* animator = localTamer ? localTamer->Owner().Get<TamerAnimator>() : nullptr)
        danced = animator->Danced.Subscribe([this] { me.dances.Set(*me.dances + 1); });
}

void OwnPublisher::PushLooks() const {
    const auto* tamer = localTamer ? localTamer->Owner().Get<Combatant>() : nullptr;
    const auto* appearance = localTamer ? localTamer->Owner().Get<TamerAppearance>() : nullptr;
    const CostumeDef* worn = appearance ? appearance->Current() : nullptr;
    const SaveSession* save = SaveSession::Instance();
    const std::string savedCostume = save ? save->Data.equippedCostume : "";

    me.playerName.Set(AccountService::PlayerName());
    me.partyId.Set(SocialParty::PartyId());
    // Rounded to whole percent: .456 becomes 46. Without a tamer it reports full health.
    me.hp.Set(static_cast<std::uint8_t>(base::RoundToInt(100.f * (tamer ? tamer->Hp01() : 1.f))));
    me.costume.Set(worn ? worn->id : savedCostume);
    me.gender.Set(save ? save->Data.gender : "");
    // PartnerBody() is non-null only when `localParty` is set, so the roster is not reached
    // without it.
    me.partner.Set(PartnerBody() ? PartyFieldController::SpeciesId(localParty->Roster().ActiveIndex()) : "");
}

void OwnPublisher::PushForm() const {
    const Entity* body = PartnerBody();
    me.partnerForm.Set(body ? std::to_underlying(body->Get<MonsterForms>()->Stage()) : 0);
}

void OwnPublisher::SnapToLocal(bool teleport) const {
    if (!localTamer) return;
    const bool jumped = Follow(Owner(), localTamer->Owner(), teleport);
    const Entity* body = PartnerBody();
    // With no partner out, its root stays with the tamer. Passing `jumped` on makes the partner's
    // root jump whenever the tamer does.
    Follow(me.PartnerRoot(), body ? *body : localTamer->Owner(), jumped);
}

Entity* OwnPublisher::PartnerBody() const {
    Entity* body = localParty ? localParty->ActiveBody() : nullptr;
    return body && body->ActiveInHierarchy() ? body : nullptr;
}

bool OwnPublisher::IsMyPartner(const Combatant* fighter) const {
    // Compares with ActiveBody(), not PartnerBody(), so a partner whose body is hidden at the
    // moment still counts.
    return fighter && localParty && &fighter->Owner() == localParty->ActiveBody();
}

void OwnPublisher::SendFx(const Combatant& on, std::string_view key) const {
    const bool onTamer = localTamer && &on.Owner() == &localTamer->Owner();
    // Fighters that are neither the tamer nor the partner are left out; the flag tells receivers
    // which of the two to use.
    if (onTamer || IsMyPartner(&on)) me.SendFx(key, !onTamer);
}

}  // namespace game
