#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/Prelude.h"

namespace game {

class PartyFieldController;

/// Stands after the last of the team while there is room, and tells where more partners are found.
class PartyAddButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<PartyFieldController> party;
    Ref<engine::Button> button;
    Ref<engine::CanvasGroup> group;
    Subscription clicked;
};

}  // namespace game
