/*
 * Builds the parchment and wood widgets that the bag's screens are made of. The helpers stack: Art
 * finds a sprite, AddArt puts it in a picture, and the buttons, pills and tags add a caption to
 * that. Rarities pick their sprites by name, and the placement helpers turn coordinates with y
 * down into the kit's anchored ones.
 */
#include "game/ui/bag/BagTheme.h"

#include "base/Names.h"
#include "base/Text.h"

namespace game::BagTheme {
namespace {

using engine::Anchor;

constexpr float OutlineWidth = 2.f, SmallestShare = .5f;
constexpr float CaptionInsetShare = .12f;

// The enumerator's own name becomes part of a sprite's name: Uncommon would give "uncommon", and
// so "slot_uncommon". Renaming an enumerator therefore means renaming its art.
std::string Key(core::ItemRarity rarity) {
    return base::ToLower(base::EnumName(rarity));
}

}  // namespace

std::shared_ptr<engine::Sprite> Art(std::string_view name) {
    return Skin::Art(fmt::format("Bag/{}", name));
}

std::shared_ptr<engine::Sprite> SlotFrame(core::ItemRarity rarity) {
    return Art("slot_" + Key(rarity));
}

engine::LabelLook OnPaper(float size, engine::Align align, Color color) {
    // Text may shrink to half the size asked for, so 20 goes no lower than 10.
    return {.size = size, .color = color, .align = align, .minSize = size * SmallestShare};
}

engine::LabelLook OnWood(float size, Color color) {
    return {.size = size, .color = color, .minSize = size * SmallestShare, .outline = {Outline, OutlineWidth}};
}

Placement Centred(Vec2 point, Vec2 size) {
    // The y is negated because offsets from the top left anchor run upwards. The pivot of one half
    // puts the widget's middle on the point.
    return {Anchor::TopLeft, {point.x, -point.y}, size, {}, Vec2(.5f)};
}

Placement FromLeft(Vec2 point, Vec2 size) {
    return {Anchor::TopLeft, {point.x, -point.y}, size, {}, Vec2(0.f, .5f)};
}

WidgetOf<engine::UiImage> AddArt(const Widget& parent, std::string name, const Placement& placement,
                                 std::string_view art, float capScale) {
    const auto picture = parent.AddPicture(std::move(name), placement, Art(art));
    picture->borderScale = capScale;
    return picture;
}

WidgetOf<engine::Button> AddWoodButton(const Widget& parent, std::string name, const Placement& placement,
                                       std::string_view art, std::string_view caption, float size,
                                       Widget::Action onClick, float capScale) {
    const auto button = AddArt(parent, std::move(name), placement, art, capScale).AsButton(std::move(onClick));
    // Each side gives up 12 percent of the width to the sprite's ends. A button 215 wide keeps
    // about 163 for its caption.
    const float inset = placement.size.x * CaptionInsetShare;
    button.AddLabel("Label", engine::Inset({inset, 4, inset, 4}), caption, OnWood(size));
    return button;
}

WidgetOf<engine::UiImage> AddItem(const Widget& parent, std::string name, const Placement& placement,
                                  const core::ItemDefinition& item, float iconShare) {
    const auto frame = parent.AddPicture(std::move(name), placement, SlotFrame(item.rarity));
    // The icon is sized from the placement, not from the finished frame, so the placement must
    // carry a real size.
    Skin::ShowItem(*frame.AddPicture("Icon", {Anchor::Center, {}, placement.size * iconShare}, nullptr), &item);
    return frame;
}

void AddRarityPill(const Widget& parent, const Placement& placement, core::ItemRarity rarity, float size) {
    AddArt(parent, "Rarity", placement, "bag_pill_" + Key(rarity))
        .AddLabel("Text", {}, core::BagRules::RarityLabel(rarity), OnWood(size));
}

void AddTag(const Widget& parent, std::string name, const Placement& placement, std::string_view text, float size) {
    // The sprite is fixed, so the pill's colour says nothing about the item's rarity.
    AddArt(parent, std::move(name), placement, "bag_pill_uncommon", .7f).AddLabel("Text", {}, text, OnWood(size));
}

}  // namespace game::BagTheme
