#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;
class SpermCellBoss;

/// The roll and the swing of a partner that is steered in a boss fight, and the stamina that both spend.
class PartnerBossControl final : public Component {
public:
    static constexpr float MaxStamina = 100.f, DodgeCost = 28.f, AttackCost = 9.f;

    explicit PartnerBossControl(SpermCellBoss& boss);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void TryDodge();
    void TryAttack();

    float Stamina = MaxStamina;
    bool Rolling = false;
    /// Until this game time the overlay shows that an action was refused for lack of stamina.
    double EmptyFlashUntil = 0;

private:
    bool CanAct() const;
    bool Affords(float cost);
    void Spend(float cost);
    /// From the partner to the edge of the boss's body.
    float Gap() const;
    Routine Roll(Vec3 direction);
    void EndRoll();
    Routine Swing();

    Ref<SpermCellBoss> Boss;
    Ref<Combatant> self;
    Ref<Entity> visual;
    Vec3 visualRest{0.f};
    Vec3 lastPos{0.f}, moveDir{0.f};
    double lastSpend = 0, attackReadyAt = 0;
};

}  // namespace game
