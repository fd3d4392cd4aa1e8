#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// The strip above the bag: who the tamer is, their money, and how full the bag is.
class BagHeader final : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<engine::Text> nameText, levelText, expText, goldText, gemsText, slotsText;
    Ref<engine::UiImage> expFill;
};

}  // namespace game
