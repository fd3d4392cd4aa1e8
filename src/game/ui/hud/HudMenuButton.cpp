#include "game/ui/hud/HudMenuButton.h"

#include "engine/ui/controls/Button.h"
#include "game/state/GameMessages.h"
#include "game/state/SceneTextLocalizer.h"

namespace game {

TIRVAST_COMPONENT(HudMenuButton);

void HudMenuButton::Describe(Fields& fields) {
    fields.Optional("screenName", screenName);
    fields.Needs<engine::Button>(Owner());
}

void HudMenuButton::OnCreate() {
    clicked = Owner().Get<engine::Button>()->Clicked.Subscribe([this] { Open(); });
}

void HudMenuButton::Open() const {
    GameMessages::Post(SceneTextLocalizer::Translate(screenName) + Loc::T(" — เร็วๆ นี้", " — coming soon"));
}

}  // namespace game
