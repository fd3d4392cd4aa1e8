#pragma once

#include "game/field/combat/Combatant.h"
#include "game/online/player/NamePlate.h"
#include "game/online/player/RemotePartner.h"
#include "game/presentation/characters/Speedometer.h"

namespace engine {
class Animator;
}

namespace game {

class FootGroundSnap;
class NetTamer;

/// All that is seen of another player, built from their `NetTamer` and this device's own content, and the two proxies
/// through which monsters here can attack them.
class RemoteLook final : public Component {
public:
    explicit RemoteLook(NetTamer& player) : player(player) {}

    void Describe(Fields& fields) override { fields.Shown("speed", pace.speed); }
    void OnCreate() override;
    void OnLateFrame() override;

    void PlaySkill(const std::string& skill, core::Element element, const Vec3& from, const Vec3& center, float radius,
                   bool dash) const;
    void PartnerAttack() const;
    void Fx(const std::string& key, bool onPartner) const;
    void Bubble(std::string_view line) const { plate.Bubble(line); }

    Combatant& HitterProxy() const { return partner ? *partnerProxy : *tamerProxy; }
    /// Null while no partner is drawn.
    Combatant* PartnerProxy() const { return partner ? partnerProxy.Get() : nullptr; }

private:
    /// Anything faster is a teleport or a correction.
    static constexpr float FastestRun = 12.f;

    void FollowVariables();
    Combatant& AddProxy(Entity& host, std::string name, bool onPartner) const;
    void ShowCostume();
    void ShowPartner();
    void ShowPartyMark() const;
    void Dance() const;

    NetTamer& player;
    NamePlate plate;
    Ref<Combatant> tamerProxy, partnerProxy;
    /// Both stand on the costume's model.
    Ref<engine::Animator> animator;
    Ref<FootGroundSnap> footing;
    Ref<RemotePartner> partner;
    Speedometer pace{FastestRun};
    /// On the real clock.
    double nextRetry = 0;
    Subscriptions subscriptions;
};

}  // namespace game
