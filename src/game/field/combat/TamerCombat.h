#pragma once

#include "core/party/CaptureRules.h"
#include "game/field/combat/Combatant.h"

namespace game {

class Capturable;
class PartyFieldController;
class SpPool;
class TamerMotor;

enum class TamerSkill { Cheer, Guard, Hex };

/// The tamer's part in a fight: it picks the target and supports the partner.
class TamerCombat final : public Component {
public:
    static constexpr float CaptureCooldownSeconds = core::CaptureRules::CooldownSeconds;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    static bool SteeringPartner();
    Combatant& Self() const { return *self; }
    SpPool& Pool() const;
    /// The partner that is out, shown and alive.
    Combatant* ActivePartner() const;

    Combatant* Target() const { return target; }
    /// Takes only an enemy that can be fought, and walks up to it.
    void SetTarget(Combatant* fighter);
    void ClearTarget() { Aim(nullptr); }
    void CancelApproach() { approaching = false; }
    /// The attack button.
    bool AttackNearest();
    /// Unless the tamer is walking.
    void Face(const Vec3& point);

    static std::string SkillName(TamerSkill skill);
    static int SkillSpCost(TamerSkill skill);
    static float SkillCooldownSeconds(TamerSkill skill);
    float SkillCooldownRemaining(TamerSkill skill) const;
    bool SkillHasSp(TamerSkill skill) const;
    Combatant* HexTarget() const;
    bool UseSkill(TamerSkill skill);

    static int CaptureSpCost();
    float CaptureCooldownRemaining() const { return engine::SecondsUntil(captureReadyAt); }
    bool IsCapturing() const { return capturing.Running(); }
    /// The target if it can be captured, else the nearest such monster in range.
    Capturable* FindCaptureTarget() const;
    /// The capture button.
    bool UseCapture();

private:
    void Aim(Combatant* fighter);
    void Approach();
    void KnockOut();

    void Hex(Combatant& enemy);
    void Guard(Combatant& partner);
    void Cheer(Combatant& partner);
    Routine Capture(Ref<Capturable> monster, std::string name);

    Ref<TamerMotor> motor;
    Ref<PartyFieldController> party;
    Ref<Entity> targetRing, captureOrb;
    Vec3 respawnPoint{0.f, .1f, -8.f};

    Ref<Combatant> self, target;
    bool approaching = false;
    double nextRepathTime = 0, nextScanTime = 0;
    std::array<double, 3> skillReadyAt{};
    double captureReadyAt = 0;
    RunningRoutine capturing;
    Subscriptions subscriptions;
};

}  // namespace game
