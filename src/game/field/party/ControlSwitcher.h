/*
 * Holds who is steered as an optional PartnerMover, from which IsPartner, Current, PartnerBody and
 * ControlledTransform all derive, so they cannot disagree. The Q key calls Toggle, which goes
 * through SetControl and its checks. Callers move whoever is steered through Mover, without asking
 * which of the two it is.
 */
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/input/ButtonAction.h"
#include "game/field/movement/Steering.h"
#include "game/field/party/PartnerMover.h"

namespace game {

class PartyFieldController;

enum class ControlTarget { Tamer, Partner };

/// Whom the player steers. While it is the partner, the tamer trails behind by itself.
class ControlSwitcher final : public Component {
public:
    static ControlSwitcher* Instance() { return instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { toggleKey.Enable(); }
    void OnFrame() override;
    void OnDisable() override { toggleKey.Disable(); }

    bool IsPartner() const { return partnerMover.has_value(); }
    ControlTarget Current() const { return IsPartner() ? ControlTarget::Partner : ControlTarget::Tamer; }
    // Null while the tamer is steered.
    Entity* PartnerBody() const { return IsPartner() ? &partnerMover->Body() : nullptr; }
    Entity& ControlledTransform() const { return IsPartner() ? *PartnerBody() : tamerMotor->Owner(); }
    IMover& Mover();

    bool CanControlPartner() const;
    bool SetControl(ControlTarget target);
    bool Toggle() { return SetControl(IsPartner() ? ControlTarget::Tamer : ControlTarget::Partner); }

private:
    void Bind(Entity* body);
    void TamerFollowsPartner();

    static inline Ref<ControlSwitcher> instance;

    Ref<TamerMotor> tamerMotor;
    Ref<PartyFieldController> party;
    Ref<engine::VirtualCamera> followCamera;
    Ref<Entity> controlRing;

    std::optional<PartnerMover> partnerMover;
    engine::ButtonAction toggleKey{engine::Key::Q, [this] { Toggle(); }};
    Steering::Pace partnerPace;
    // Where the tamer was last sent on a path. It is sent again once the wanted spot strays more
    // than 1 from here, or once nextTamerRepath has passed.
    Vec3 lastTamerGoal{0.f};
    double nextTamerRepath = 0;
};

}  // namespace game
