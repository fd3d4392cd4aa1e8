/*
 * Lays text, rows and buttons out on a scrolling area by their distance from its top, and
 * stretches that area to fit them. Callers count downward in positive numbers, and the placements
 * negate them because the anchored y runs upward. Clear empties the area and sets its height to
 * zero, after which each text, row or button added pushes the bottom edge down through Reach.
 * Headings and the parts inside a row leave the height alone.
 */
#include "game/ui/menu/MenuPage.h"

#include "engine/ui/controls/ScrollView.h"
#include "game/state/GameTables.h"
#include "game/ui/hud/ElementIconSet.h"

namespace game {
namespace {

using engine::Align, engine::Anchor;

constexpr float TextInset = 30.f, RowInset = 24.f, FootRoom = 16.f;

engine::Placement Across(float y, float height, float inset) {
    return {Anchor::StretchTop, {0, -y}, {0, height}, {inset, 0, inset, 0}};
}

}  // namespace

// The height has to be reset here because Reach can only raise it: a short page built after a long
// one would otherwise keep the long one's scroll range.
void MenuPage::Clear() const {
    content.Clear();
    content.Area().SetHeight(0.f);
}

void MenuPage::ScrollToTop() const {
    content->SetOffset(0.f);
}

void MenuPage::AddHeading(std::string_view text) const {
    content.AddLabel("Heading", Across(14, 64, TextInset), text,
                     {.size = 46, .color = Skin::Gold, .align = Align::Left});
}

void MenuPage::AddText(std::string_view text, float size, Color color, float y, float height) const {
    content.AddLabel("Text", Across(y, height, TextInset), text,
                     {.size = size, .color = color, .align = Align::TopLeft, .minSize = 20, .rich = false});
    Reach(y + height);
}

void MenuPage::AddOnlyInGame(float y) const {
    AddText(Loc::T("ใช้ได้เฉพาะตอนอยู่ในเกม", "Only available in-game"), 32, Color::White, y, 50);
}

engine::Widget MenuPage::AddRow(std::string name, float y, float height, std::optional<Color> wash) const {
    Reach(y + height);
    return Skin::AddRow(content, std::move(name), Across(y, height, RowInset), wash);
}

void MenuPage::AddButton(std::string name, Vec2 corner, Vec2 size, std::string_view caption, Widget::Action onClick,
                         const Skin::ButtonStyle& style) const {
    Skin::AddButton(content, std::move(name), {Anchor::TopLeft, {corner.x, -corner.y}, size}, caption,
                    std::move(onClick), style);
    Reach(corner.y + size.y);
}

// The sign of `x` picks both the anchor and the alignment: 24 starts a left-aligned text 24 from
// the left edge, -24 ends a right-aligned one 24 before the right edge. Zero counts as left.
engine::WidgetOf<engine::Text> MenuPage::AddCell(const Widget& row, std::string name, float x, float width,
                                                 std::string_view text, float size, Color color) {
    const bool left = x >= 0.f;
    return row.AddLabel(std::move(name), {left ? Anchor::Left : Anchor::Right, {x, 0}, {width, 60}}, text,
                        {.size = size,
                         .color = color,
                         .align = left ? Align::Left : Align::Right,
                         .minSize = 20,
                         .wrap = false,
                         .rich = false});
}

// An id that the tables don't know gets the orb of Element::None.
void MenuPage::AddOrb(const Widget& row, float x, std::string_view speciesId) {
    const core::PartnerSpecies* species = GameTables().FindPartner(speciesId);
    row.AddPicture("Orb", {Anchor::Left, {x, 0}, {48, 48}},
                   ElementIconSet::Orbs().For(species ? species->element : core::Element::None));
}

// Taking the larger height lets parts be added in any order. A row at 190 that is 96 high needs
// 190 + 96 + 16 = 302.
void MenuPage::Reach(float y) const {
    content.Area().SetHeight(std::max(content.Area().Size().y, y + FootRoom));
}

}  // namespace game
