/*
 * Splits a networked player into two roles at spawn and passes arriving calls on to the systems
 * that handle them. On the player's own device an OwnPublisher fills the replicated variables;
 * elsewhere a RemoteLook draws them. In a method named "...Rpc", `this` is the sender's copy,
 * which is why it is handed on as the one who acted. A call whose receiver does not exist here,
 * such as a boss link, a shared wild or a look, is dropped without an answer.
 */
#include "game/online/player/NetTamer.h"

#include "core/chat/ChatFilter.h"
#include "engine/replication/NetTransform.h"
#include "game/online/boss/BossNet.h"
#include "game/online/chat/NetChat.h"
#include "game/online/gate/BossDungeonGate.h"
#include "game/online/player/CrowdDetail.h"
#include "game/online/player/OwnPublisher.h"
#include "game/online/player/RemoteLook.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/Social.h"
#include "game/online/social/SocialParty.h"
#include "game/online/wild/SharedWild.h"
#include "game/state/ChatDisplay.h"

namespace game {
namespace {

// Cleans first and masks second, so that the filter judges the text as it will be shown. The
// result can be empty, and callers then drop the line.
std::string FitToShow(std::string_view text) {
    return core::ChatFilter::Mask(NetChat::Clean(text));
}

}  // namespace

TIRVAST_COMPONENT(NetTamer);

void NetTamer::Describe(Fields& fields) {
    fields.Required("partnerRoot", partnerRoot);
    fields.Needs<engine::NetTransform>(Owner());
    fields.Needs<CrowdDetail>(Owner());
    fields.Shown("playerName", PlayerName());
    fields.Shown("costume", costume->Text());
    fields.Shown("partner", partner->Text());
    fields.Shown("partyId", PartyId());
}

void NetTamer::OnSpawn() {
    if (IsOwner()) {
        Owner().Add<OwnPublisher>(*this);
    } else {
        look = Owner().Add<RemoteLook>(*this);
    }
    // Comes last, so that whoever finds another player through NetPresence already finds `look`
    // set.
    NetPresence::Register(*this);
}

// Hidden at once, so that nothing takes its stand-ins for targets in the rest of the frame.
void NetTamer::OnDespawn() {
    NetPresence::Unregister(*this);
    Owner().SetActive(false);
}

// Cleaned at each read, because the replicated text is as the other device set it. Code that
// displays a name should call this instead of reading `playerName`.
std::string NetTamer::PlayerName() const {
    return NetChat::Clean(playerName->Text());
}

// Null on the player's own device, where the real fighters stand.
Combatant* NetTamer::StandIn() const {
    return look ? &look->HitterProxy() : nullptr;
}

Combatant* NetTamer::PartnerStandIn() const {
    return look ? look->PartnerProxy() : nullptr;
}

void NetTamer::Say(std::string_view text, bool party) const {
    if (const std::string line = FitToShow(text); !line.empty()) SendSay(line, party);
}

// Called on the bitten player's copy, but sent through this device's own NetTamer and addressed to
// the client that owns the copy. It arrives there in BiteRpc. Nothing is sent for a monster
// without a shared id or before this device has a player.
void NetTamer::RelayBite(const Combatant& mob, float power, bool onPartner) const {
    const NetTamer* me = NetPresence::Me();
    if (const auto id = SharedWild::TryId(mob); id && me) me->SendBite(OwnerClient(), *id, power, onPartner);
}

void NetTamer::BossCueRpc(const BossCue& cue) const {
    if (const BossNet* link = BossNet::Instance()) link->OnCue(*this, cue);
}

// Sent unreliably, so a snapshot may be lost or overtaken; `seq` goes along unread here.
void NetTamer::BossSnapRpc(const BossSnap& snap, std::uint16_t seq) const {
    if (BossNet* link = BossNet::Instance()) link->OnSnap(*this, snap, seq);
}

void NetTamer::BossHitRpc(int damage) const {
    if (const BossNet* link = BossNet::Instance()) link->OnHit(*this, damage);
}

// Unlike a hit, a start request is passed on without its sender.
void NetTamer::BossStartRpc() const {
    if (const BossNet* link = BossNet::Instance()) link->OnStartAsked();
}

void NetTamer::BossPerfectRpc() const {
    if (const BossNet* link = BossNet::Instance()) link->OnPerfect();
}

void NetTamer::DungeonInviteRpc(const std::string& dungeon, const std::string& instance) {
    BossDungeonGate::OnInvite(*this, dungeon, instance);
}

void NetTamer::SayRpc(const std::string& text, bool party) const {
    // A hidden player's line is dropped before it reaches the chat or a bubble. A party line also
    // needs the sender's party to be this device's own.
    if (Social::IsHidden(PlayerId()) || (party && !SocialParty::IsMine(PartyId()))) return;
    // Filtered again although Say did so before sending, since this text was prepared on another
    // device.
    const std::string line = FitToShow(text);
    if (line.empty()) return;
    NetChat::Received(PlayerName(), line, party, PlayerId());
    if (look && ChatDisplay::ShowBubbles()) look->Bubble(line);
}

void NetTamer::PartyInviteRpc(const std::string& party, int count) {
    SocialParty::OnInvite(*this, party, count);
}

void NetTamer::PartyReplyRpc(bool accept) {
    SocialParty::OnReply(*this, accept);
}

void NetTamer::SkillRpc(const std::string& skill, core::Element element, const Vec3& from, const Vec3& center,
                        float radius, bool dash) const {
    if (look) look->PlaySkill(skill, element, from, center, radius, dash);
}

void NetTamer::FxRpc(const std::string& key, bool onPartner) const {
    if (look) look->Fx(key, onPartner);
}

void NetTamer::AttackRpc() const {
    if (look) look->PartnerAttack();
}

void NetTamer::MobStatesRpc(const std::vector<MobState>& states, std::uint16_t seq) const {
    if (SharedWild* wild = SharedWild::Instance()) wild->OnStates(*this, states, seq);
}

void NetTamer::MobHitRpc(MobId id, int damage) const {
    if (SharedWild* wild = SharedWild::Instance()) wild->OnRemoteHit(*this, id, damage);
}

void NetTamer::MobFreezeRpc(MobId id, bool on) const {
    if (SharedWild* wild = SharedWild::Instance()) wild->OnRemoteFreeze(*this, id, on);
}

void NetTamer::MobCapturedRpc(MobId id) const {
    if (SharedWild* wild = SharedWild::Instance()) wild->OnRemoteCaptured(*this, id);
}

void NetTamer::MobDiedRpc(MobId id, const std::vector<ClientId>& credited) const {
    if (SharedWild* wild = SharedWild::Instance()) wild->OnDied(*this, id, credited);
}

void NetTamer::BiteRpc(MobId id, float power, bool onPartner) const {
    if (SharedWild* wild = SharedWild::Instance()) wild->OnBitten(*this, id, power, onPartner);
}

}  // namespace game
