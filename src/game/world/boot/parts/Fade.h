/*
 * Moves a canvas group's alpha from one value to another over real seconds.
 */
#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

inline Routine Fade(Ref<engine::CanvasGroup> group, float from, float to, float realSeconds) {
    return OverReal(realSeconds, [=](float u) { group->alpha = Lerp(from, to, u); });
}

}  // namespace game
