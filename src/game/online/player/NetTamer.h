#pragma once

#include "core/combat/Element.h"
#include "engine/replication/RemoteCalls.h"
#include "engine/replication/Replicated.h"
#include "game/Prelude.h"
#include "game/online/boss/BossMessages.h"
#include "game/online/wild/MobState.h"

namespace game {

class Combatant;
class RemoteLook;
using engine::ClientId;

/// One player of a room, and everything that travels between its devices. Calls are sent through `NetPresence::Me`,
/// and each arrives at the method named "...Rpc" of the sender's copy. `PlayerId` is the server's word, not the peer's.
class NetTamer final : public engine::NetObject {
public:
    using Word = engine::FixedText<28>;
    using Name = engine::FixedText<60>;
    using Sentence = engine::FixedText<512>;

    void Describe(Fields& fields) override;
    void OnSpawn() override;
    void OnDespawn() override;

    /// Fit to stand in rich text.
    std::string PlayerName() const;
    const std::string& PartyId() const { return partyId->Text(); }
    float Hp01() const { return Clamp01(static_cast<float>(*hp) / 100.f); }
    Entity& PartnerRoot() const { return *partnerRoot; }

    /// The fighter that stands for another player here: their partner while one is drawn, else their tamer.
    Combatant* StandIn() const;
    Combatant* PartnerStandIn() const;

    void Say(std::string_view text, bool party) const;
    /// Tells this player that a wild monster has bitten their stand-in.
    void RelayBite(const Combatant& mob, float power, bool onPartner) const;

    engine::Replicated<Name> playerName{this};
    engine::Replicated<Word> gender{this};
    engine::Replicated<Name> costume{this};
    /// The species that is out, if any, and its `FormStage`.
    engine::Replicated<Name> partner{this};
    engine::Replicated<std::int32_t> partnerForm{this};
    engine::Replicated<std::int32_t> dances{this};
    engine::Replicated<Name> partyId{this};
    /// The tamer's, in percent.
    engine::Replicated<std::uint8_t> hp{this, 100};
    engine::Replicated<bool> bossDown{this};

    engine::ToOthers<BossCue> SendBossCue{this, &NetTamer::BossCueRpc};
    engine::ToOthersUnreliably<BossSnap, std::uint16_t> SendBossSnap{this, &NetTamer::BossSnapRpc};
    engine::ToRoomOwner<std::int32_t> SendBossHit{this, &NetTamer::BossHitRpc};
    engine::ToRoomOwner<> SendBossStart{this, &NetTamer::BossStartRpc};
    engine::ToRoomOwner<> SendBossPerfect{this, &NetTamer::BossPerfectRpc};

    engine::ToClient<Word, Name> SendDungeonInvite{this, &NetTamer::DungeonInviteRpc};
    engine::ToOthers<Sentence, bool> SendSay{this, &NetTamer::SayRpc};
    engine::ToClient<Name, std::int32_t> SendPartyInvite{this, &NetTamer::PartyInviteRpc};
    engine::ToClient<bool> SendPartyReply{this, &NetTamer::PartyReplyRpc};

    engine::ToOthers<Name, core::Element, Vec3, Vec3, float, bool> SendSkill{this, &NetTamer::SkillRpc};
    engine::ToOthers<Word, bool> SendFx{this, &NetTamer::FxRpc};
    engine::ToOthersUnreliably<> SendAttack{this, &NetTamer::AttackRpc};

    engine::ToOthersUnreliably<std::vector<MobState>, std::uint16_t> SendMobStates{this, &NetTamer::MobStatesRpc};
    engine::ToRoomOwner<MobId, std::int32_t> SendMobHit{this, &NetTamer::MobHitRpc};
    engine::ToRoomOwner<MobId, bool> SendMobFreeze{this, &NetTamer::MobFreezeRpc};
    engine::ToRoomOwner<MobId> SendMobCaptured{this, &NetTamer::MobCapturedRpc};
    engine::ToOthers<MobId, std::vector<ClientId>> SendMobDied{this, &NetTamer::MobDiedRpc};
    engine::ToClient<MobId, float, bool> SendBite{this, &NetTamer::BiteRpc};

private:
    void BossCueRpc(const BossCue& cue) const;
    void BossSnapRpc(const BossSnap& snap, std::uint16_t seq) const;
    void BossHitRpc(int damage) const;
    void BossStartRpc() const;
    void BossPerfectRpc() const;

    void DungeonInviteRpc(const std::string& dungeon, const std::string& instance);
    void SayRpc(const std::string& text, bool party) const;
    void PartyInviteRpc(const std::string& party, int count);
    void PartyReplyRpc(bool accept);

    void SkillRpc(const std::string& skill, core::Element element, const Vec3& from, const Vec3& center, float radius,
                  bool dash) const;
    void FxRpc(const std::string& key, bool onPartner) const;
    void AttackRpc() const;

    void MobStatesRpc(const std::vector<MobState>& states, std::uint16_t seq) const;
    void MobHitRpc(MobId id, int damage) const;
    void MobFreezeRpc(MobId id, bool on) const;
    void MobCapturedRpc(MobId id) const;
    void MobDiedRpc(MobId id, const std::vector<ClientId>& credited) const;
    void BiteRpc(MobId id, float power, bool onPartner) const;

    Ref<Entity> partnerRoot;
    /// Null on the player's own device.
    Ref<RemoteLook> look;
};

}  // namespace game
