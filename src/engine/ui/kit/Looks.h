#pragma once

#include "engine/text/Align.h"
#include "engine/text/Edging.h"

namespace engine {

/// The colours that widgets have unless they are told otherwise.
namespace Palette {
inline constexpr Color Panel{.07f, .1f, .2f, .97f};
inline constexpr Color Well{0.f, 0.f, 0.f, .28f};
inline constexpr Color Row{.14f, .19f, .32f};
inline constexpr Color Action{.2f, .42f, .72f};
inline constexpr Color Accent{1.f, .85f, .25f};
inline constexpr Color OnAccent{.1f, .08f, .04f};
inline constexpr Color Paper{1.f, 1.f, 1.f, .92f};
inline constexpr Color OnPaper{.1f, .1f, .15f};
}  // namespace Palette

struct LabelLook {
    float size = 32.f;
    Color color = {};
    Align align = Align::Center;
    bool bold = false;
    /// Above 0, the text shrinks as far as this to fit.
    float minSize = 0.f;
    bool wrap = true;
    /// Switch it off for whatever a player or the server wrote.
    bool rich = true;
    Outline outline = {};
    DropShadow shadow = {};
};

struct ButtonLook {
    Color color = Palette::Action;
    /// The caption shrinks from this if it must.
    float size = 32.f;
    Color textColor = {};
};

struct TabsLook {
    float size = 32.f;
    float spacing = 12.f;
    bool vertical = false;
    Color color = Palette::Row, textColor = {};
    Color chosenColor = Palette::Accent, chosenTextColor = Palette::OnAccent;
};

}  // namespace engine
