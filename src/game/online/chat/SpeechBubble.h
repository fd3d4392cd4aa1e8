#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// A chat line over a tamer's head, which hides itself once it has had time to be read.
class SpeechBubble final : public Component {
public:
    /// Of a bubble's world canvas: above every name plate, which would otherwise hide what one says.
    static constexpr int SortingOrder = 6;

    /// Hidden, on a world canvas. It grows upwards from `foot`, which is measured from the canvas's middle.
    static SpeechBubble& Create(const engine::Widget& canvas, Vec2 foot, Color paper);

    void Show(std::string_view line);
    void OnLateFrame() override;

private:
    Ref<engine::Text> text;
    double until = 0;
};

}  // namespace game
