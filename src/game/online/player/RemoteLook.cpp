/*
 * Builds the visible body, partner and name plate of another player from replicated variables, and
 * rebuilds each part when its variable changes. Costume models come from the local tamer's
 * wardrobe, so nothing can be dressed until that tamer exists; OnLateFrame keeps trying until
 * then. Two proxy fighters, one on the tamer and one on the partner's root, take monsters' hits
 * here and relay them to the player's own device.
 */
#include "game/online/player/RemoteLook.h"

#include "engine/animation/Animator.h"
#include "game/field/movement/TamerMotor.h"
#include "game/online/player/CrowdDetail.h"
#include "game/online/player/NetTamer.h"
#include "game/online/social/SocialParty.h"
#include "game/presentation/characters/FootGroundSnap.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/presentation/effects/SkillVfx.h"
#include "game/presentation/effects/VfxHub.h"

namespace game {
namespace {

constexpr int ProxyHp = 1000;
constexpr float LeastSpeed = .03f, StillSpeed = .1f;
constexpr double RetrySeconds = 1;

}  // namespace

void RemoteLook::OnCreate() {
    // Both proxies come before ShowPartner, which switches the partner's on or off.
    tamerProxy = AddProxy(Owner(), "Tamer", false);
    partnerProxy = AddProxy(player.PartnerRoot(), "Partner", true);
    pace.Reset(Owner().Position());
    plate = NamePlate(Owner());
    plate.SetName(player.PlayerName());
    ShowPartyMark();
    ShowCostume();
    ShowPartner();
    // Subscriptions report only later changes, so the calls above show the values already present.
    FollowVariables();
}

void RemoteLook::FollowVariables() {
    const auto on = [this](auto& variable, auto react) {
        subscriptions += variable.Changed.Subscribe([react](const auto&, const auto&) { react(); });
    };
    on(player.playerName, [this] { plate.SetName(player.PlayerName()); });
    on(player.partyId, [this] { ShowPartyMark(); });
    on(player.gender, [this] { ShowCostume(); });
    on(player.costume, [this] { ShowCostume(); });
    on(player.partner, [this] { ShowPartner(); });
    on(player.partnerForm, [this] {
        if (partner) partner->SetForm(*player.partnerForm, true);
    });
    subscriptions += player.dances.Changed.Subscribe([this](int before, int now) {
        // Going from 3 to 5 plays one dance, and a count that falls plays none.
        if (now > before) Dance();
    });
    subscriptions += SocialParty::Changed.Subscribe([this] { ShowPartyMark(); });
}

void RemoteLook::OnLateFrame() {
    pace.Measure(Owner().Position());
    if (pace.speed < LeastSpeed) pace.speed = 0.f;
    plate.FaceCamera();
    if (animator) {
        animator->SetFloat("Speed", pace.speed);
        footing->SetEnabled(plate.Shown());  // Further off, nobody sees where the feet are.
    } else if (Time::Real() >= nextRetry) {
        nextRetry = Time::Real() + RetrySeconds;
        ShowCostume();
        ShowPartner();
    }
}

void RemoteLook::PlaySkill(const std::string& skill, Element element, const Vec3& from, const Vec3& center,
                           float radius, bool dash) const {
    PartnerAttack();
    SkillVfx::Preview(skill, element, from, center, radius, dash);
}

void RemoteLook::PartnerAttack() const {
    if (partner) partner->Attack();
}

void RemoteLook::Fx(const std::string& key, bool onPartner) const {
    // The partner's proxy exists even while no partner is drawn, so there is a position for either
    // case.
    if (VfxHub* hub = VfxHub::Instance()) hub->SpawnForPeer(key, (onPartner ? partnerProxy : tamerProxy)->Position());
}

Combatant& RemoteLook::AddProxy(Entity& host, std::string name, bool onPartner) const {
    auto& proxy = host.Add<Combatant>();
    proxy.ConfigureProxy(Faction::Player, std::move(name), ProxyHp);
    proxy.HitRelay = [this, onPartner](Combatant& attacker, float power) {
        player.RelayBite(attacker, power, onPartner);
    };
    return proxy;
}

void RemoteLook::ShowCostume() {
    const TamerMotor* tamer = TamerMotor::Find();
    const auto* wardrobe = tamer ? tamer->Owner().Get<TamerAppearance>() : nullptr;
    // Leaves before anything is destroyed, so a model already worn stays on while there is no
    // local tamer.
    if (!wardrobe) return;
    const std::string& gender = player.gender->Text();
    const CostumeDef* costume = wardrobe->Catalog().Find(player.costume->Text());
    // Gender and costume arrive as separate variables and may briefly disagree. The default for
    // the gender is worn then, and the second change brings this method back to set it right.
    if (!CostumeCatalog::Fits(costume, gender)) costume = &wardrobe->Catalog().DefaultFor(gender);

    // Destroyed at once, so that two bodies never overlap and Apply does not meet the old
    // renderers.
    if (animator) animator->Owner().DestroyNow();
    Entity& model = costume->Place(Owner(), wardrobe->Controller(), "RemoteCostume_");
    animator = model.Get<engine::Animator>();
    footing = model.Add<FootGroundSnap>();
    footing->Init(Owner());
    // The new renderers have not been given the present crowd detail yet.
    Owner().Get<CrowdDetail>()->Apply();
}

void RemoteLook::ShowPartner() {
    if (partner) partner->Owner().DestroyNow();
    partner = RemotePartner::Create(player.PartnerRoot(), player.partner->Text());
    // Create may yield no partner. Its proxy is then disabled, and HitterProxy falls back to the
    // tamer's.
    partnerProxy->SetEnabled(partner != nullptr);
    if (partner) partner->SetForm(*player.partnerForm, false);
    Owner().Get<CrowdDetail>()->Apply();
}

void RemoteLook::ShowPartyMark() const {
    plate.SetPartyMark(SocialParty::IsMine(player.PartyId()));
}

void RemoteLook::Dance() const {
    // A dance that arrives while the player moves at .1 or faster is dropped, not kept for later.
    if (animator && pace.speed < StillSpeed) animator->SetTrigger("Dance");
}

}  // namespace game
