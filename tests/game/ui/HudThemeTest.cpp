/*
 * Checks the HUD's colour rules: when health changes colour, how a packed number becomes a colour,
 * and which elements share a violet.
 */
#include "game/ui/hud/HudTheme.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using core::Element;

TEST(HudThemeTest, HealthTurnsRedBelowAQuarterAndTheUnpaintedElementsShareOneViolet) {
    // Exactly a quarter still counts as healthy.
    EXPECT_EQ(HudTheme::HpColor(.25f), HudTheme::Hp);
    EXPECT_EQ(HudTheme::HpColor(.2499f), HudTheme::HpLow);
    // Red sits in the highest of the three bytes and blue in the lowest; each is divided by 255
    // and alpha is 1.
    EXPECT_EQ(HudTheme::Hex(201 << 16 | 151 << 8 | 63), HudTheme::Gold);
    EXPECT_EQ(HudTheme::Gold, Color(201 / 255.f, 151 / 255.f, 63 / 255.f, 1.f));

    const Color violet = HudTheme::Hex(0x7A5BA8);
    for (const Element element : {Element::None, Element::Ice, Element::Lightning, Element::Flora, Element::Light,
                                  Element::Shadow, Element::Aether})
        EXPECT_EQ(HudTheme::ElementColor(element), violet) << static_cast<int>(element);
}

}  // namespace
}  // namespace game
