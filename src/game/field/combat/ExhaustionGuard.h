#pragma once

#include "game/field/combat/Combatant.h"

namespace game {

/// Turns a partner's lethal hit into a short collapse, during which a Bond Tonic gets it back up.
class ExhaustionGuard final : public Component {
public:
    static constexpr float WindowSeconds = 5.f;

    void Describe(Fields& fields) override { fields.Needs<Combatant>(Owner()); }
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsExhausted() const { return self && self->IsExhausted; }
    float TimeLeft() const { return IsExhausted() ? std::max(0.f, timeLeft) : 0.f; }

    /// Spends a Bond Tonic from the bag.
    bool Rescue();

private:
    bool TryCollapse();
    void EndCollapse();

    Ref<Combatant> self;
    Ref<Entity> visual;
    Quat visualBaseRotation = engine::NoRotation;
    float timeLeft = 0.f;
};

}  // namespace game
