/*
 * A small view for the HUD that keeps no state of its own: its one frame step reads the clock and
 * weather anew.
 */
#pragma once

#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

/// The hour and the weather.
class ClockChip final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<engine::UiImage> icon;
    Ref<engine::Text> timeText, weatherText;
    std::shared_ptr<engine::Sprite> sunIcon, moonIcon;
};

}  // namespace game
