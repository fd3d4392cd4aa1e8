#pragma once

#include "game/skin/Skin.h"

/// The widget kit in parchment and wood, for the bag, the character screen and the gacha.
namespace game::BagTheme {

using engine::Placement, engine::Widget, engine::WidgetOf;

inline constexpr Color Scrim{.02f, .05f, .035f, .94f}, Outline = Color::Hex(0x24140A, .9f);
inline constexpr Color Text = Color::Hex(0x3B2414), TextDim = Color::Hex(0x7A5A3A), Positive = Color::Hex(0x2F7A2A);
inline constexpr Color Cream = Color::Hex(0xFFF0D0), CreamDim = Color::Hex(0xD9C29A), StatIcon = Color::Hex(0x6B4526);
inline constexpr Color StarOn = Color::Hex(0xE8A21A), StarOff = Color::Hex(0x6B5238, .35f);
inline constexpr Color LockOn = Color::Hex(0xFFC94A), LockOff = Color::Hex(0xD9C29A, .55f);
/// The line spacing of a caption that takes two lines on a button.
inline constexpr float TightLines = .88f;

/// A sprite of "UI/Bag/".
std::shared_ptr<engine::Sprite> Art(std::string_view name);
std::shared_ptr<engine::Sprite> SlotFrame(core::ItemRarity rarity);

/// Dark words on parchment, and outlined pale ones on wood. Both shrink to fit.
engine::LabelLook OnPaper(float size, engine::Align align = engine::Align::Center, Color color = Text);
engine::LabelLook OnWood(float size, Color color = Cream);

/// Around a point that is given from its parent's top left corner, y down.
Placement Centred(Vec2 point, Vec2 size);
/// The same, from the middle of its left edge.
Placement FromLeft(Vec2 point, Vec2 size);

/// `capScale` sizes a sliced sprite's borders.
WidgetOf<engine::UiImage> AddArt(const Widget& parent, std::string name, const Placement& placement,
                                 std::string_view art, float capScale = 1.f);
/// Its caption is the child "Label".
WidgetOf<engine::Button> AddWoodButton(const Widget& parent, std::string name, const Placement& placement,
                                       std::string_view art, std::string_view caption, float size,
                                       Widget::Action onClick, float capScale = .75f);
/// An item's icon in the frame of its rarity.
WidgetOf<engine::UiImage> AddItem(const Widget& parent, std::string name, const Placement& placement,
                                  const core::ItemDefinition& item, float iconShare = .72f);
void AddRarityPill(const Widget& parent, const Placement& placement, core::ItemRarity rarity, float size);
/// A small green pill with a word on it.
void AddTag(const Widget& parent, std::string name, const Placement& placement, std::string_view text, float size);

}  // namespace game::BagTheme
