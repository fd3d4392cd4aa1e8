#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// What lies over a boss's cut-scene: the letterbox, the boss's name and the hint on skipping.
class BossTitleCard {
public:
    struct Texts {
        std::string title, subtitle, level;
        Color tint;
    };

    BossTitleCard(Entity& parent, const Texts& texts);

    /// As it looks `t` seconds into the cut-scene.
    void ShowAt(float t) const;
    void Hide() const { canvas.SetShown(false); }

private:
    engine::Widget canvas, barTop, barBottom;
    Ref<engine::CanvasGroup> titleGroup, skipGroup;
};

}  // namespace game
