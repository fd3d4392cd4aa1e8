/*
 * Places the title band on screen by measuring how much the window is scaled there.
 */
#include "game/skin/TitleBar.h"

#include "engine/ui/UiRect.h"

namespace game {

TIRVAST_COMPONENT(TitleBar);

void TitleBar::Describe(Fields& fields) {
    fields.Optional("height", height);
}

Rect TitleBar::OnScreen() const {
    const engine::UiRect& window = engine::UiRect::Of(Owner());
    const Rect box = window.OnScreen();
    // A window 600 units high that covers 300 on screen has scale .5, so a height of 112 becomes
    // 56. The floor of 1 avoids a division by zero while the window has no height.
    const float scale = box.Size().y / std::max(window.Size().y, 1.f);
    return {{box.min.x, box.max.y - height * scale}, box.max};
}

}  // namespace game
