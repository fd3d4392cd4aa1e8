#pragma once

#include "game/presentation/effects/toolkit/Recipe.h"

/// The recipe book, a file for each family. Lengths are metres at scale 1, angles degrees and times seconds.
namespace game::recipes {

/// One recipe, and the keys that lead to it.
struct Entry {
    /// With a style word ("head:ember") it answers to that key alone, and else to the name with any style.
    std::string_view key;
    /// One that ends in a colon goes on with the style.
    std::string_view rootName;
    /// The colours are those of the element that the style names.
    void (*build)(Recipe& fx, const Pal& element);
};

/// Within a family, a key with a style word stands before the bare name.
std::span<const Entry> Combat();
std::span<const Entry> Capture();
std::span<const Entry> Heads();
std::span<const Entry> Lines();
std::span<const Entry> Vortices();
std::span<const Entry> Impacts();

/// The gold shimmer of the tamer's orb.
void OrbGlow(Recipe& fx);

using enum VfxMaterial;

inline constexpr Color White = Color::White, Gold = VfxPalette::Gold, Pink = VfxPalette::Pink;
inline constexpr Pal None = VfxPalette::Of(core::Element::None),
                     Fire = VfxPalette::Of(core::Element::Fire),
                     Water = VfxPalette::Of(core::Element::Water),
                     Wind = VfxPalette::Of(core::Element::Wind),
                     Earth = VfxPalette::Of(core::Element::Earth),
                     Flora = VfxPalette::Of(core::Element::Flora),
                     Light = VfxPalette::Of(core::Element::Light),
                     Shadow = VfxPalette::Of(core::Element::Shadow);

}  // namespace game::recipes
