#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/ui/hud/ElementIconSet.h"

namespace game {

class ControlSwitcher;
class PartyFieldController;

/// Hands the controls to the partner and back. It shows whom a press would give them to.
class ControlSwitchButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<ControlSwitcher> switcher;
    Ref<PartyFieldController> party;
    Ref<engine::Button> button;
    Ref<engine::UiImage> icon, glow;
    Ref<engine::Text> label;
    std::shared_ptr<engine::Sprite> tamerIcon;
    ElementIconSet partnerIcons;
    Subscription clicked;
};

}  // namespace game
