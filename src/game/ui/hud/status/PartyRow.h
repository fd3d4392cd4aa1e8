#pragma once

#include "engine/ui/UiRect.h"
#include "game/Prelude.h"

namespace game {

/// The row of the team's buttons, under the partner's card.
struct PartyRow {
    static constexpr Vec2 Origin{84.f, -392.f};
    static constexpr float Spacing = 94.f, SlideRate = 12.f, Arrived = .1f;

    static Vec2 PlaceOf(int index) { return Origin + Vec2(Spacing * static_cast<float>(index), 0.f); }

    /// One frame's step.
    static void Slide(engine::UiRect& button, int index) {
        const Vec2 from = button.Position(), to = PlaceOf(index);
        const float share = engine::EaseShare(SlideRate, Time::RealDelta());
        button.SetPosition(glm::distance(from, to) < Arrived ? to : Lerp(from, to, share));
    }
};

}  // namespace game
