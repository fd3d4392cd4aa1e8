#pragma once

#include "core/combat/Element.h"
#include "engine/math/Color.h"

namespace game {

/// An element's hot centre, its main colour and its deep shade.
struct Pal {
    engine::Color core, mid, dark;
};

/// The colours in which effects speak of the elements.
struct VfxPalette {
    static constexpr engine::Color Pink{1.f, .58f, .78f};
    static constexpr engine::Color Gold{1.f, .82f, .32f};

    /// Whatever is no element has the greys of `None`.
    static constexpr Pal Of(core::Element element) {
        const auto row = static_cast<std::size_t>(element);
        return Rows[row < std::size(Rows) ? row : 0];
    }

private:
    static constexpr Pal Rows[] = {
        {{1, 1, 1}, {.92, .92, .98}, {.62, .62, .72}},     // None
        {{1, .96, .62}, {1, .52, .12}, {.78, .12, .04}},   // Fire
        {{.86, 1, 1}, {.28, .74, 1}, {.08, .32, .85}},     // Water
        {{.96, 1, .98}, {.55, 1, .8}, {.22, .68, .58}},    // Wind
        {{1, .9, .6}, {.86, .6, .28}, {.42, .28, .14}},    // Earth
        {{1, 1, 1}, {.64, .9, 1}, {.28, .58, .95}},        // Ice
        {{1, 1, .82}, {1, .9, .2}, {.58, .38, 1}},         // Lightning
        {{.92, 1, .72}, {.45, .9, .34}, {.14, .52, .2}},   // Flora
        {{1, 1, .92}, {1, .88, .45}, {1, .68, .18}},       // Light
        {{.86, .62, 1}, {.56, .22, .86}, {.2, .05, .36}},  // Shadow
        {{1, .82, 1}, {.9, .42, 1}, {.3, .7, 1}},          // Aether
    };
};

}  // namespace game
