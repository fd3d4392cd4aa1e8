/*
 * Keeps the interface's colours as compile-time constants, with functions that choose one by
 * health or by element.
 */
#pragma once

#include "core/combat/Element.h"
#include "game/Prelude.h"

namespace game {

/// The colours of the HUD, which the bag and the gacha share.
struct HudTheme {
    // Lets users of the theme write Hex alone. The constants below call Color::Hex instead,
    // because a class's own functions cannot serve its constant initializers before the class is
    // complete.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) { return Color::Hex(rgb, alpha); }

    static constexpr Color Cream = Color::Hex(0xFBF3E2), Parchment = Color::Hex(0xE8D6B3);
    // Two hex digits for each channel: 0xC9973F is red 201, green 151 and blue 63.
    static constexpr Color Gold = Color::Hex(0xC9973F), GoldLight = Color::Hex(0xE0B65A),
                           GoldShadow = Color::Hex(0xA97A35);
    static constexpr Color Ink = Color::Hex(0x4A3424), InkSoft = Color::Hex(0x6B5038), Ember = Color::Hex(0xC8541F);
    static constexpr Color Hp = Color::Hex(0x5E9E3C), HpLow = Color::Hex(0xB83A2E), Exp = Color::Hex(0x4F86C6);
    static constexpr Color Energy = Color::Hex(0xE0A93B), Bond = Color::Hex(0xD96C8A);
    static constexpr Color Label = Color::Hex(0x8A6223), TextLight = Color::Hex(0xFFF6E4),
                           Locked = Color::Hex(0xB5A584);
    static constexpr Color Overlay{.29f, .2f, .14f, .62f};

    /// Below this share, health is low.
    static constexpr float LowHp = .25f;

    // Takes health as a share from 0 to 1. Exactly .25 still gets the usual colour, and .24 the
    // low one.
    static constexpr Color HpColor(float hp01) { return hp01 < LowHp ? HpLow : Hp; }

    static constexpr Color ElementColor(core::Element element) {
        switch (element) {
            case core::Element::Fire: return Hex(0xE06A2C);
            case core::Element::Water: return Hex(0x2F6FA8);
            case core::Element::Wind: return Hex(0x4E8F6E);
            case core::Element::Earth: return Hex(0x8A6223);
            // Flora and None have no case of their own and share this colour.
            default: return Hex(0x7A5BA8);
        }
    }
};

}  // namespace game
