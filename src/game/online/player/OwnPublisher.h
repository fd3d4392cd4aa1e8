#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;
class NetTamer;
class PartyFieldController;
class TamerMotor;

/// Mirrors this device's tamer and partner into its `NetTamer`: their looks, their places and what they do.
class OwnPublisher final : public Component {
public:
    /// After whatever moves the two in a late step.
    static constexpr int Order = 100;

    explicit OwnPublisher(NetTamer& me) : me(me) {}

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void ListenToFights();
    void FindLocal();
    void PushLooks() const;
    void PushForm() const;
    void SnapToLocal(bool teleport) const;

    /// Null while no partner is out.
    Entity* PartnerBody() const;
    bool IsMyPartner(const Combatant* fighter) const;
    void SendFx(const Combatant& on, std::string_view key) const;

    NetTamer& me;
    /// Both go with their scene.
    Ref<TamerMotor> localTamer;
    Ref<PartyFieldController> localParty;
    /// On the real clock.
    double nextLookup = 0, nextAttackSend = 0;
    Subscription danced;
    Subscriptions fights;
};

}  // namespace game
