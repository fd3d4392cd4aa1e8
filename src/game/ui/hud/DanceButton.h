#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

class TamerAnimator;

/// Starts a dance. It is dim while the tamer moves, and gone during a boss fight.
class DanceButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void KeepBelowTeam() const;

    Ref<TamerAnimator> tamer;
    Ref<engine::CanvasGroup> group;
    Subscription clicked;
};

}  // namespace game
